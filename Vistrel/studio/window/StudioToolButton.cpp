#include "Vistrel/studio/window/StudioToolButton.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QPainter>

namespace vistrel {

StudioToolButton::StudioToolButton(StudioTool tool, const QString& identifier, QWidget* parent)
    : QAbstractButton(parent), tool_(tool) {
    setObjectName(identifier);
    setText(StudioTools::title(tool));
    setAccessibleName(StudioTools::title(tool));
    setAccessibleDescription(StudioTools::summary(tool));
    setFocusPolicy(Qt::TabFocus);
    // The strip under it keeps the pointer: hover, clicks and tooltips.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StudioToolButton::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    ThemePainting::strokeInside(painter, QRectF(rect()), ThemeMetrics::radius(theme, 9),
                                QPen(VColor::violet.color(theme.palette), 1.5));
}

} // namespace vistrel
