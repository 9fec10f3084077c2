#include "Vistrel/design/controls/VChip.h"

#include "Vistrel/design/controls/NamedActionsAccessible.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace vistrel {
namespace {

QFont chipFont() {
    return ThemeFonts::font(ThemeFonts::Family::system, 12, QFont::Medium);
}

} // namespace

VChip::VChip(const QString& title, bool selected, QWidget* parent) : QAbstractButton(parent) {
    setText(title);
    setObjectName(QStringLiteral("chip"));
    // Checked stands for chosen, which assistive technologies hear as selected.
    setCheckable(true);
    exposeCheckedAsChosen(this);
    setChecked(selected);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize VChip::sizeHint() const {
    const QFontMetricsF metrics(chipFont());
    return {int(std::ceil(metrics.horizontalAdvance(text()) + 20)), int(std::ceil(metrics.height() + 8))};
}

void VChip::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const ThemePalette& p = theme.palette;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = ThemeMetrics::radius(theme, 8);
    if (isSelected()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(VColor::navSelected.color(p));
        painter.drawPath(ThemePainting::rounded(rect(), radius));
    }
    if (hasFocus()) ThemePainting::strokeInside(painter, rect(), radius, QPen(VColor::gold.color(p), 1.5));
    painter.setFont(chipFont());
    painter.setPen((isSelected() ? VColor::onNavSelected : VColor::muted).color(p));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace vistrel
