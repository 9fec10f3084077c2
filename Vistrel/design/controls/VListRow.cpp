#include "Vistrel/design/controls/VListRow.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/controls/VLabel.h"

#include <QHBoxLayout>
#include <QPainter>

namespace vistrel {

VListRow::VListRow(std::optional<QString> icon, const VColor& iconColor, const QString& text,
                             bool selected, QWidget* trailing, QWidget* parent)
    : QWidget(parent),
      text_(new VLabel(text, {.size = 12}, this)),
      trailing_(trailing), selected_(selected) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);
    if (icon) row->addWidget(new SymbolView(*icon, 12, iconColor, this));
    row->addWidget(text_, 1);
    row->addSpacing(6);
    if (trailing) {
        trailing->setSizePolicy(QSizePolicy::Fixed, trailing->sizePolicy().verticalPolicy());
        row->addWidget(trailing, 0, Qt::AlignVCenter);
    }
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void VListRow::setSelected(bool selected) {
    selected_ = selected;
    update();
}

void VListRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ThemePainting::face(painter, rect(), ThemeMetrics::radius(this, kRadius),
                     ThemeContext::color(this, VColor::panel),
                     ThemeContext::color(this, selected_ ? VColor::violet : VColor::line), 1);
}

} // namespace vistrel
