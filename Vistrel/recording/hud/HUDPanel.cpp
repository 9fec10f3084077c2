#include "Vistrel/recording/hud/HUDPanel.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/recording/hud/HUDChrome.h"
#include "Vistrel/recording/hud/HUDController.h"
#include "Vistrel/recording/hud/HUDView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vistrel {

HUDPanel::HUDPanel(HUDController& controller, QWidget* parent)
    : FloatingPanel(Level::status, parent), controller_(controller) {
    setObjectName(QStringLiteral("hudPanel"));
    setWindowTitle(tr("Vistrel HUD"));
    setAccessibleName(tr("Vistrel HUD"));
    setKeyboard(Keyboard::accepted);
    setMovableByBackground(true);
    if (controller.services().compositing) setShape(Shape::capsule, *controller.services().compositing);
    ThemeContext::follow(this, ThemeScope::matched);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new HUDView(controller, this);
    layout->addWidget(view_);
    resize(HUDController::kSize);
}

void HUDPanel::paintEvent(QPaintEvent*) {
    // While the console shrinks into the take its content is gone and only the glass moves.
    if (view_->isVisible()) return;
    QPainter painter(this);
    QPainterPath shape;
    const double radius = std::min(height(), 46) / 2.0;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    HUDChrome::paintGlass(painter, shape, rect(), ThemeContext::of(this), HUDChrome::Brackets::none,
                          ThemeContext::reduceTransparency(this));
}

void HUDPanel::keyPressEvent(QKeyEvent* event) {
    if (controller_.handleKey(*event)) return event->accept();
    FloatingPanel::keyPressEvent(event);
}

void HUDPanel::moveEvent(QMoveEvent* event) {
    FloatingPanel::moveEvent(event);
    emit moved();
}

} // namespace vistrel
