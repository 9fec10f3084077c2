#include "Vistrel/studio/window/StudioTimelineArea.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/topbar/TopBarTexts.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace vistrel {
namespace {

constexpr double rulerHeight = 28;
constexpr double headerWidth = 92;
// The lanes' heights, top to bottom, and their names.
constexpr std::array<double, 7> laneHeights = {36, 26, 44, 28, 28, 28, 28};
const std::array<const char*, 7> laneNames = {
    QT_TRANSLATE_NOOP("StudioTimelineArea", "Scenes"), QT_TRANSLATE_NOOP("StudioTimelineArea", "Cards"),
    QT_TRANSLATE_NOOP("StudioTimelineArea", "Video"),  QT_TRANSLATE_NOOP("StudioTimelineArea", "Zoom"),
    QT_TRANSLATE_NOOP("StudioTimelineArea", "Layout"), QT_TRANSLATE_NOOP("StudioTimelineArea", "Overlays"),
    QT_TRANSLATE_NOOP("StudioTimelineArea", "Audio")};

// A tick spacing of 1, 2, 5, 10, 15, 30 or 60 s (or whole minutes) that keeps ticks 80 px apart.
double tickSeconds(double pixelsPerSecond) {
    for (double step : {1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 60.0, 120.0, 300.0, 600.0})
        if (step * pixelsPerSecond >= 80) return step;
    return 1800;
}

} // namespace

StudioTimelineArea::StudioTimelineArea(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("studio.timeline"));
    setAccessibleName(tr("Timeline"));
    setMinimumHeight(150);
    connect(&model_.document(), &EditorDocument::projectChanged, this, qOverload<>(&QWidget::update));
    connect(&model_.playback(), &EditorPlayback::playheadChanged, this, qOverload<>(&QWidget::update));
}

void StudioTimelineArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const ThemePalette& palette = theme.palette;
    painter.fillRect(rect(), VColor::panel.color(palette));
    const QColor line = VColor::line.color(palette);

    const double duration = model_.document().timeMap().outputDuration();
    const double trackLeft = headerWidth;
    const double trackWidth = std::max(1.0, width() - trackLeft - 16);
    const double perSecond = duration > 0 && std::isfinite(duration) ? trackWidth / duration : 0;

    // Ruler.
    painter.fillRect(QRectF(0, rulerHeight - 1, width(), 1), line);
    painter.setFont(ThemeFonts::font(ThemeFonts::Family::mono, 10));
    if (perSecond > 0) {
        const double step = tickSeconds(perSecond);
        for (double t = 0; t <= duration + 1e-6; t += step) {
            const double x = trackLeft + t * perSecond;
            painter.fillRect(QRectF(x, rulerHeight - 7, 1, 6), line);
            painter.setPen(VColor::faint.color(palette));
            painter.drawText(QRectF(x + 4, 0, 60, rulerHeight - 4), Qt::AlignLeft | Qt::AlignVCenter,
                             TopBarTexts::durationText(t));
        }
    }

    // Lanes.
    const double scale = ThemeMetrics::densityFactor(theme);
    double y = rulerHeight + 4;
    const double radius = ThemeMetrics::radius(theme, 6);
    painter.setFont(ThemeFonts::labelFont(theme, 10, QFont::Medium));
    for (std::size_t i = 0; i < laneHeights.size() && y < height(); ++i) {
        const double h = std::round(laneHeights[i] * scale) - 4;
        painter.setPen(VColor::muted.color(palette));
        painter.drawText(QRectF(14, y, headerWidth - 20, h), Qt::AlignLeft | Qt::AlignVCenter,
                         tr(laneNames[i]).toUpper());
        const QRectF band(trackLeft, y, trackWidth, h);
        painter.fillPath(ThemePainting::rounded(band, radius), VColor::card.opacity(0.6).color(palette));
        if (i == 2 && perSecond > 0)
            painter.fillPath(ThemePainting::rounded(band, radius),
                             VColor::violet.opacity(0.22).color(palette));
        y += h + 4;
    }

    // Playhead.
    if (perSecond > 0) {
        const double x = trackLeft + std::clamp(model_.playback().playhead(), 0.0, duration) * perSecond;
        const QColor gold = VColor::gold.color(palette);
        painter.fillRect(QRectF(x - 0.75, rulerHeight - 6, 1.5, height() - rulerHeight + 6), gold);
        QPainterPath knob;
        knob.addRoundedRect(QRectF(x - 5, rulerHeight - 12, 10, 8), 2, 2);
        painter.fillPath(knob, gold);
    }
}

} // namespace vistrel
