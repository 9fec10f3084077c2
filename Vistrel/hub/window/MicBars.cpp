#include "Vistrel/hub/window/MicBars.h"

#include "Vistrel/capture/MicLevelMonitor.h"
#include "Vistrel/design/theme/ThemeContext.h"

#include <QPainter>

#include <cmath>

namespace vistrel {

MicBars::MicBars(MicLevelMonitor& monitor, QWidget* parent) : QWidget(parent), monitor_(monitor) {
    setObjectName(QStringLiteral("hub.micLevel"));
    setFixedSize(sizeHint());
    setAccessibleName(tr("Microphone level"));
    connect(&monitor_, &MicLevelMonitor::levelChanged, this, &MicBars::refresh);
    connect(&monitor_, &MicLevelMonitor::activeChanged, this, &MicBars::refresh);
    refresh();
}

int MicBars::litBars(double level) {
    if (!std::isfinite(level)) return 0;
    int lit = 0;
    for (int i = 0; i < kBars; ++i)
        if (level > double(i) / kBars) ++lit;
    return lit;
}

double MicBars::shownLevel() const { return monitor_.isActive() ? monitor_.level() : 0; }

void MicBars::refresh() {
    const double level = shownLevel();
    const QString description = tr("%1 percent").arg(std::isfinite(level) ? int(std::trunc(level * 100)) : 0);
    if (description != accessibleDescription()) setAccessibleDescription(description);
    // The level moves on every poll; the picture only when another bar lights or goes out.
    const int lit = litBars(level);
    if (lit == shownBars_) return;
    shownBars_ = lit;
    update();
}

void MicBars::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const double gap = 2;
    const double width = (double(this->width()) - gap * (kBars - 1)) / kBars;
    const int lit = shownBars_;
    const double radius = theme.style.radius(1);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < kBars; ++i) {
        painter.setBrush(i < lit ? VColor::gold.color(theme.palette) : VColor::text.opacity(0.1).color(theme.palette));
        painter.drawRoundedRect(QRectF(i * (width + gap), 0, width, height()), radius, radius);
    }
}

} // namespace vistrel
