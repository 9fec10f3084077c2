#include "Vistrel/studio/window/StudioToolButton.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QKeyEvent>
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

void StudioToolButton::keyPressEvent(QKeyEvent* event) {
    // Qt's buttons take Space only; a tool opens with Return as well.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !(event->modifiers() & ~Qt::KeypadModifier)) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace vistrel
