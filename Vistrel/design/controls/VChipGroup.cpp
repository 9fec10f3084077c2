#include "Vistrel/design/controls/VChipGroup.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VChip.h"

#include <QHBoxLayout>
#include <QPainter>

namespace vistrel {

VChipGroup::VChipGroup(const QList<Option>& options, const QVariant& selection,
                       std::function<QString(const QVariant&)> identifier, QWidget* parent)
    : QWidget(parent), options_(options), selection_(selection) {
    setObjectName(QStringLiteral("chip.group"));
    setAccessibleName(tr("Choices"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(4);
    for (const Option& option : options) {
        auto* chip = new VChip(option.title, option.value == selection, this);
        chip->setObjectName(identifier ? identifier(option.value) : option.title);
        const QVariant value = option.value;
        connect(chip, &VChip::clicked, this, [this, value] { setSelection(value); });
        row->addWidget(chip, 0, Qt::AlignVCenter);
        chips_.append(chip);
    }
    applyMargins();
}

void VChipGroup::setSelection(const QVariant& value) {
    if (value == selection_) return;
    selection_ = value;
    for (qsizetype i = 0; i < chips_.size(); ++i) chips_[i]->setSelected(options_[i].value == value);
    emit selectionChanged(value);
}

void VChipGroup::applyMargins() {
    const int room = VCard::shadowRoom(ThemeContext::of(this));
    layout()->setContentsMargins(2, 2, 2 + room, 2 + room);
}

bool VChipGroup::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent() || event->type() == QEvent::ParentChange) applyMargins();
    return QWidget::event(event);
}

void VChipGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    VCard::paint(painter, rect(), VCardLook{}, ThemeContext::of(this), ThemeContext::reduceTransparency(this));
}

} // namespace vistrel
