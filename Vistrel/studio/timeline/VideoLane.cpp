#include "Vistrel/studio/timeline/VideoLane.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/timeline/LanePainting.h"
#include "Vistrel/studio/timeline/TimelineTexts.h"
#include "Vistrel/timeline/TimelineMedia.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vistrel {

VideoLane::VideoLane(TimelineActions actions, const TimelineMedia& media, QWidget* parent)
    : TimelineLane<VideoLaneValue>(parent), actions_(actions), media_(media) {
    installTimelineAccessibility();
    setObjectName(QStringLiteral("timeline.video"));
    setAccessibleName(tr("Video track"));
    setAccessibleDescription(tr("Drag to select a range"));
    setToolTip(tr("Click a clip to select it, drag to select a range, then Delete or change its speed · "
                  "B splits at the playhead"));
}

void VideoLane::valueChanged() {
    setFixedHeight(ThemeMetrics::densityScaled(this, kHeight));
    AccessibleHosts::announceChange(this);
}

void VideoLane::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(event->rect());
    LanePainting::background(painter, this, rect());
    paintFilmstrip(painter, area);
    paintWaveform(painter, area);
    paintMarks(painter, area);
    LanePainting::proposedCuts(painter, this, value_.geometry, value_.red, height());
    paintSelection(painter);
    paintNoAudio(painter);
}

void VideoLane::paintFilmstrip(QPainter& painter, const QRectF& area) {
    const TimelineGeometry& g = value_.geometry;
    const double width = g.contentWidth();
    const double lo = std::max({0.0, std::min(width, g.window.lower), area.left()});
    const double hi = std::min({width, g.window.upper, area.right() + 1});
    if (hi <= lo) return;
    const ResolvedTheme& theme = ThemeContext::of(this);
    const double h = height() - 2;
    painter.save();
    painter.setClipPath(ThemePainting::rounded(QRectF(0, 1, width, h), ThemeMetrics::radius(theme, 6)),
                        Qt::IntersectClip);
    painter.fillRect(QRectF(lo, 1, hi - lo, h), VColor::card2.color(theme.palette));
    const QImage first = value_.thumbsLoaded > 0 ? media_.thumbnail(0) : QImage();
    if (!first.isNull()) {
        painter.setOpacity(0.55);
        const double tile = std::max(8.0, double(first.width()) / std::max(1, first.height()) * h);
        const QColor separator(0, 0, 0, static_cast<int>(0.35 * 255));
        for (double x = std::floor(lo / tile) * tile; x < hi; x += tile) {
            const double source = value_.timeMap.sourceTime((x + tile / 2) / g.pixelsPerSecond);
            const QImage image = media_.thumbnail(source);
            if (!image.isNull()) painter.drawImage(QRectF(x, 1, tile, h), image);
            painter.fillRect(QRectF(x + tile - 1, 1, 1, h), separator);
        }
    }
    painter.restore();
}

void VideoLane::paintWaveform(QPainter& painter, const QRectF& area) {
    if (value_.peakCount < 1) return;
    const TimelineGeometry& g = value_.geometry;
    const double width = g.contentWidth();
    const double lo = std::max({0.0, std::min(width, g.window.lower), area.left() - kWaveBarPitch});
    const double hi = std::min({width, g.window.upper, area.right() + 1});
    const double h = 0.45 * height();
    const double bottom = 0.55 * height() - 1 + h;
    QPainterPath bars;
    for (double x = std::floor(lo / kWaveBarPitch) * kWaveBarPitch; x < hi; x += kWaveBarPitch) {
        const double level = media_.level(value_.timeMap.sourceTime(x / g.pixelsPerSecond));
        const double bar = std::max(1.0, level * h);
        bars.addRect(QRectF(x, bottom - bar, 2, bar));
    }
    painter.fillPath(bars, ThemeContext::color(this, VColor::gold.opacity(0.75)));
}

void VideoLane::paintMarks(QPainter& painter, const QRectF& area) {
    const TimelineGeometry& g = value_.geometry;
    const ResolvedTheme& theme = ThemeContext::of(this);
    const double h = height();
    const QFont speedFont = ThemeFonts::labelFont(theme, 10.5, QFont::Bold);
    for (const TimelineSpeedMark& mark : value_.speeds) {
        const QRectF box(g.x(mark.outputStart), 1, std::max(2.0, mark.outputDuration * g.pixelsPerSecond), h - 2);
        if (!LanePainting::visible(area, box.left(), box.right())) continue;
        painter.fillPath(ThemePainting::rounded(box, ThemeMetrics::radius(theme, 4)),
                         VColor::gold.opacity(0.28).color(theme.palette));
        painter.setFont(speedFont);
        painter.setPen(VColor::gold.color(theme.palette));
        painter.drawText(box.adjusted(-40, 0, 40, 0), Qt::AlignCenter, TimelineTexts::speedText(mark.speed));
    }
    const auto marker = [&](double t, const VColor& line, const VColor& badge, const VColor& glyph, double size) {
        const double x = g.x(t);
        if (!LanePainting::visible(area, x - 8, x + 8)) return;
        painter.fillRect(QRectF(x - 1, 0, 2, h), line.color(theme.palette));
        const QRectF circle(x - size / 2 - 2, -2, size + 4, size + 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(badge.color(theme.palette));
        painter.drawEllipse(circle);
        SymbolRegistry::paint(painter, circle.adjusted(2, 2, -2, -2), QStringLiteral("scissors"),
                              glyph.color(theme.palette));
    };
    for (double t : value_.cutMarkers) marker(t, VColor::coral, VColor::coral, VColor::onCoral, 8);
    for (double t : value_.splitMarkers) marker(t, VColor::text.opacity(0.9), VColor::text, VColor::window, 7);
}

void VideoLane::paintSelection(QPainter& painter) {
    if (!value_.rangeSelection) return;
    const TimelineGeometry& g = value_.geometry;
    const TimeRange& range = *value_.rangeSelection;
    const QRectF box(g.x(range.start), 0, std::max(1.0, (range.end - range.start) * g.pixelsPerSecond), height());
    const VColor tone = value_.selectionIsClip ? VColor::gold : VColor::coral;
    const ResolvedTheme& theme = ThemeContext::of(this);
    painter.fillRect(box, tone.opacity(value_.selectionIsClip ? 0.16 : 0.3).color(theme.palette));
    ThemePainting::strokeInside(painter, box, 0, QPen(tone.color(theme.palette), 2));
}

void VideoLane::paintNoAudio(QPainter& painter) {
    if (!value_.hasNoAudio) return;
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QFont font = ThemeFonts::labelFont(theme, 10, QFont::DemiBold);
    const QString text = tr("No audio");
    const QFontMetricsF metrics(font);
    const double icon = metrics.height() - 2;
    const QRectF capsule = noAudioRect();
    ThemePainting::face(painter, capsule, capsule.height() / 2, VColor::panel.color(theme.palette),
                        VColor::line.color(theme.palette), 1);
    SymbolRegistry::paint(painter, QRectF(capsule.left() + 6, capsule.top() + 3, icon, icon),
                          QStringLiteral("speaker.slash.fill"), VColor::text.color(theme.palette));
    painter.setFont(font);
    painter.setPen(VColor::text.color(theme.palette));
    painter.drawText(capsule.adjusted(6 + icon + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

QRectF VideoLane::noAudioRect() const {
    const QFontMetricsF metrics(ThemeFonts::labelFont(ThemeContext::of(this), 10, QFont::DemiBold));
    const double icon = metrics.height() - 2;
    return {5, 4, 6 + icon + 4 + metrics.horizontalAdvance(tr("No audio")) + 6, metrics.height() + 4};
}

std::vector<PaintedElement> VideoLane::paintedElements() const {
    const TimelineGeometry& g = value_.geometry;
    const double h = height();
    std::vector<PaintedElement> elements;
    for (const TimelineSpeedMark& mark : value_.speeds) {
        PaintedElement& speed = elements.emplace_back();
        speed.key = QStringLiteral("speed.%1").arg(mark.outputStart);
        speed.name = tr("Speed ") + TimelineTexts::speedText(mark.speed) + QStringLiteral(", ") +
                     TimelineTexts::timeRangeText(mark.outputStart, mark.outputStart + mark.outputDuration);
        speed.rect = QRectF(g.x(mark.outputStart), 1, std::max(2.0, mark.outputDuration * g.pixelsPerSecond), h - 2)
                         .toAlignedRect();
    }
    for (double t : value_.cutMarkers) {
        PaintedElement& cut = elements.emplace_back();
        cut.key = QStringLiteral("cut.%1").arg(t);
        cut.name = tr("Cut at ") + clockText(std::max(0.0, t));
        cut.description = tr("Cut");
        cut.rect = QRectF(g.x(t) - 5, 0, 10, h).toAlignedRect();
    }
    for (PaintedElement& band : LanePainting::proposedCutElements(g, value_.red, h)) elements.push_back(std::move(band));
    if (value_.hasNoAudio) {
        PaintedElement& badge = elements.emplace_back();
        badge.key = QStringLiteral("noAudio");
        badge.name = tr("No audio in this recording");
        badge.description = tr("This recording has no microphone or system audio");
        badge.rect = noAudioRect().toAlignedRect();
    }
    return elements;
}

void VideoLane::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressX_ = event->position().x();
    rangeAnchor_.reset();
}

void VideoLane::mouseMoveEvent(QMouseEvent* event) {
    if (!pressX_) return;
    const double x = event->position().x();
    if (!rangeAnchor_ && std::abs(x - *pressX_) < kDragThreshold) return;
    if (!rangeAnchor_) rangeAnchor_ = value_.geometry.timeAt(*pressX_);
    const double now = value_.geometry.timeAt(x);
    EditorSession& session = actions_.model.session();
    session.setRangeSelection(TimeRange(std::min(*rangeAnchor_, now), std::max(*rangeAnchor_, now)));
    session.setSelection(std::nullopt);
}

void VideoLane::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressX_) return;
    if (!rangeAnchor_) {
        const double t = value_.geometry.timeAt(*pressX_);
        actions_.model.timeline().selectClip(t);
        actions_.model.playback().seek(t);
    }
    pressX_.reset();
    rangeAnchor_.reset();
}

QStringList VideoLane::accessibleActionNames() const {
    return {tr("Split at the playhead"), tr("Select the clip at the playhead"), tr("Delete the selection")};
}

void VideoLane::doAccessibleAction(const QString& name) {
    if (name == tr("Split at the playhead")) actions_.model.timeline().split();
    else if (name == tr("Select the clip at the playhead"))
        actions_.model.timeline().selectClip(actions_.model.playback().playhead());
    else if (name == tr("Delete the selection")) actions_.model.edits().deleteSelection();
}

QString VideoLane::accessibleValue() const {
    if (!value_.rangeSelection) return {};
    return (value_.selectionIsClip ? tr("Clip selected, ") : tr("Range selected, ")) +
           TimelineTexts::timeRangeText(value_.rangeSelection->start, value_.rangeSelection->end);
}

} // namespace vistrel
