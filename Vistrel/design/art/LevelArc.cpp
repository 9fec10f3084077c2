#include "Vistrel/design/art/LevelArc.h"

#include "Vistrel/design/art/ReactorArt.h"
#include "Vistrel/design/theme/ThemeContext.h"

#include <QPainter>

namespace vistrel {

LevelArc::LevelArc(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("level.arc"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void LevelArc::setLevel(double level) {
    if (level == level_) return;
    level_ = level;
    update();
}

void LevelArc::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double side = ReactorArt::kLevelSide;
    const QRectF frame(QPointF(width() / 2.0 - side / 2, height() / 2.0 - side / 2), QSizeF(side, side));
    ReactorArt::paintLevelArc(painter, frame, level_, ThemeContext::of(this));
}

} // namespace vistrel
