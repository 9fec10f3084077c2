#include "Vistrel/design/controls/PanelParts.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VToggle.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel::PanelParts {

QVBoxLayout* column(QWidget* owner, int spacing) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

VCard* card(const std::optional<QString>& title, QWidget* content, QWidget* parent) {
    std::optional<VCardHeading> heading;
    if (title) heading = VCardHeading{*title, std::nullopt};
    auto* made = new VCard(VCard::panelLook(), heading, parent);
    made->setContent(content);
    return made;
}

void setCardTitle(VCard* card, const QString& title) {
    if (!card->heading()) return;
    if (auto* label = card->heading()->findChild<VLabel*>()) label->setText(title);
    card->heading()->setAccessibleName(title);
}

VLabel* hint(const QString& text, QWidget* parent) {
    return new VLabel(text, VLabel::hint(), parent);
}

VChipGrid* labelledChips(const QString& label, const QList<VChipGrid::Option>& options, int columns, QBoxLayout* into,
                         QWidget* parent) {
    auto* group = new QWidget(parent);
    auto* groupColumn = column(group, 4);
    groupColumn->addWidget(new VLabel(label, VLabel::Options{.size = 12, .color = VColor::muted}, group));
    auto* chips = new VChipGrid(options, {}, columns, label, group);
    groupColumn->addWidget(chips);
    into->addWidget(group);
    return chips;
}

QWidget* toggleRow(const QString& title, const QString& help, VToggle*& toggle, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new VLabel(title, {.size = 12.5, .weight = QFont::Medium, .overflow = VLabel::Overflow::wrap}, row));
    texts->addWidget(hint(help, row));
    line->addLayout(texts, 1);
    line->addSpacing(6);
    toggle = new VToggle(title, row);
    toggle->setAccessibleDescription(help);
    line->addWidget(toggle, 0, Qt::AlignTop);
    return row;
}

void clear(QBoxLayout* layout, int from) {
    while (layout->count() > from) {
        QLayoutItem* item = layout->takeAt(from);
        if (QWidget* widget = item->widget()) {
            // Out of the tree at once, so the panel holds only what it shows; deleted later,
            // since the widget may be the button whose click is being handled.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

} // namespace vistrel::PanelParts
