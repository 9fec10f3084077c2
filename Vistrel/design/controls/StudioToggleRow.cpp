#include "Vistrel/design/controls/StudioToggleRow.h"

#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/controls/StudioText.h"

#include <QHBoxLayout>

namespace vistrel {

StudioToggleRow::StudioToggleRow(const QString& title, bool isOn, std::optional<QString> help,
                                 QWidget* parent)
    : QWidget(parent), m_toggle(new VToggle(title, false, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(
        new StudioText(title, 13, QFont::Normal, VColor::text, StudioText::Overflow::truncateTail, this), 1);
    row->addWidget(m_toggle, 0, Qt::AlignVCenter);
    setToolTip(help.value_or(title));
    setOn(isOn);
    connect(m_toggle, &QAbstractButton::clicked, this, [this](bool on) { emit toggled(on); });
}

bool StudioToggleRow::isOn() const {
    return m_toggle->isChecked();
}

void StudioToggleRow::setOn(bool on) {
    const QSignalBlocker blocker(m_toggle);
    m_toggle->setChecked(on);
}

} // namespace vistrel
