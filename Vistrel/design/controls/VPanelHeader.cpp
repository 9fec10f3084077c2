#include "Vistrel/design/controls/VPanelHeader.h"

#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/controls/VLabel.h"

#include <QHBoxLayout>

namespace vistrel {

VPanelHeader::VPanelHeader(const QString& title, std::optional<QString> icon, QWidget* trailing,
                                     QWidget* parent)
    : QWidget(parent), title_(new VLabel(title, {.size = 15, .weight = QFont::DemiBold}, this)),
      trailing_(trailing) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (icon) row->addWidget(new SymbolView(*icon, 15, VColor::violet, this));
    row->addWidget(title_, 1);
    row->addSpacing(8);
    if (trailing) row->addWidget(trailing, 0, Qt::AlignVCenter);
    title_->setAccessibleName(title);
}

} // namespace vistrel
