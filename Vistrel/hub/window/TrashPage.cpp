#include "Vistrel/hub/window/TrashPage.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/settings/UpdateSettings.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

TrashPage::TrashPage(HubModel& hub, QWidget* parent) : HubPage(QStringLiteral("hub.page.trash"), parent), hub_(hub) {
    QWidget* content = this->content();
    QVBoxLayout* column = this->column();
    column->addWidget(new VSectionHeader(tr("Trash"), tr("Projects you moved to the Trash. Put one back to see it in Projects again."),
                                         {}, nullptr, content));
    empty_ = new VLabel(tr("The Trash holds no projects."), {.size = 12, .color = VColor::muted}, content);
    empty_->setObjectName(QStringLiteral("hub.trash.empty"));
    column->addWidget(empty_);
    list_ = new QVBoxLayout;
    list_->setSpacing(8);
    column->addLayout(list_);
    column->addStretch(1);
    connect(&hub_.actions(), &LibraryActions::trashChanged, this, &TrashPage::refresh);
    connect(&hub_, &HubModel::pageChanged, this, [this] {
        if (hub_.page() == HubModel::Page::trash) refresh();
    });
    refresh();
}

void TrashPage::refresh() {
    entries_ = ProjectTrash::trashedPackages();
    while (QLayoutItem* item = list_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (size_t i = 0; i < entries_.size(); ++i)
        list_->addWidget(makeRow(entries_[i], int(i)));
    empty_->setVisible(entries_.empty());
}

QWidget* TrashPage::makeRow(const ProjectTrash::Entry& entry, int index) {
    auto* card = new VCard(VCardLook{.radius = 12}, widget());
    card->setObjectName(QStringLiteral("hub.trash.row.%1").arg(index));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    row->addWidget(new SymbolView(QStringLiteral("film"), 18, VColor::muted, card));
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    const QFileInfo original(entry.originalPath);
    text->addWidget(new VLabel(original.completeBaseName(), {.size = 13, .weight = QFont::DemiBold}, card));
    const QString when = entry.deletedAt.isValid()
                             ? UpdateSettings::relativeText(entry.deletedAt, QDateTime::currentDateTime())
                             : tr("some time ago");
    text->addWidget(new VLabel(tr("From %1 · trashed %2").arg(original.absolutePath(), when),
                               {.size = 11.5, .color = VColor::faint}, card));
    row->addLayout(text, 1);
    auto* restore = new VButton(tr("Put Back"), VButton::Kind::ghost, card);
    restore->setObjectName(QStringLiteral("hub.trash.restore"));
    restore->setCompact(true);
    connect(restore, &QAbstractButton::clicked, this, [this, entry] { hub_.actions().restore(entry); });
    row->addWidget(restore);
    return card;
}

} // namespace vistrel
