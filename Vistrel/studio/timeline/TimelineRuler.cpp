#include "Vistrel/studio/timeline/TimelineRuler.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <array>
#include <cmath>

namespace vistrel {
namespace {

constexpr std::array<std::pair<double, double>, 12> kIntervals = {{{0.5, 0.1},
                                                                   {1, 0.25},
                                                                   {2, 0.5},
                                                                   {5, 1},
                                                                   {10, 2},
                                                                   {15, 5},
                                                                   {30, 5},
                                                                   {60, 10},
                                                                   {120, 30},
                                                                   {300, 60},
                                                                   {600, 120},
                                                                   {1800, 300}}};
constexpr double kFallbackMajor = 3600;

} // namespace

TimelineRuler::Intervals TimelineRuler::intervals(double pixelsPerSecond) {
    for (const auto& [major, minor] : kIntervals)
        if (major * pixelsPerSecond >= kMinMajorSpacing) return {major, minor};
    return {kFallbackMajor, kFallbackMajor / 6};
}

TimelineRuler::TimelineRuler(TimelineActions actions, QWidget* parent)
    : TimelineLane<TimelineGeometry>(parent), actions_(actions) {
    installTimelineAccessibility();
    setObjectName(QStringLiteral("timeline.playhead"));
    setAccessibleName(tr("Playhead"));
    setAccessibleDescription(tr("Drag to move the playhead"));
    setFixedHeight(static_cast<int>(kHeight));
    setCursor(Qt::PointingHandCursor);
    edgeScroll_.setInterval(kEdgeScrollMs);
    QObject::connect(&edgeScroll_, &QTimer::timeout, this, [this] { rescrub(); });
}

void TimelineRuler::paintEvent(QPaintEvent* event) {
    const TimelineGeometry& g = value_;
    const double p = g.pixelsPerSecond;
    if (!(p > 0)) return;
    const QRectF area = QRectF(event->rect()) & QRectF(g.window.lower, 0, g.window.upper - g.window.lower, height());
    if (area.isEmpty()) return;
    QPainter painter(this);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QColor minorColour = VColor::faint.opacity(0.5).color(theme.palette);
    const QColor majorColour = VColor::faint.opacity(0.9).color(theme.palette);
    const QColor labelColour = VColor::faint.color(theme.palette);
    const QFont font = ThemeFonts::font(ThemeFonts::Family::mono, 10.5);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const auto [major, minor] = intervals(p);
    // One tick beyond each side of the painted area, never more than one major interval past the end.
    const long first = std::max(0L, static_cast<long>(std::floor(area.left() / p / minor)) - 1);
    long last = static_cast<long>(std::min(std::ceil(area.right() / p / minor) + 1, std::ceil((g.duration + major) / minor)));
    if (last < first) return;
    last = std::min(last, first + kMostTicks);
    for (long i = first; i <= last; ++i) {
        const double t = static_cast<double>(i) * minor;
        const double x = p * t;
        const double ratio = t / major;
        const bool isMajor = std::abs(ratio - std::round(ratio)) < 0.001;
        const double tickHeight = isMajor ? 5 : 3;
        painter.fillRect(QRectF(x, height() - tickHeight, 1, tickHeight), isMajor ? majorColour : minorColour);
        if (!isMajor) continue;
        painter.setPen(labelColour);
        painter.drawText(QPointF(x + 3, 6 + (metrics.ascent() - metrics.descent()) / 2), clockText(t, major < 1));
    }
}

void TimelineRuler::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    dragPointer_ = event->globalPosition();
    scrubTo(event->position().x());
    edgeScroll_.start();
}

void TimelineRuler::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    dragPointer_ = event->globalPosition();
    scrubTo(event->position().x());
}

void TimelineRuler::rescrub() {
    const double x = mapFromGlobal(dragPointer_).x();
    if (dragging_ && x != scrubbedX_) scrubTo(x);
}

void TimelineRuler::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) endDrag();
}

void TimelineRuler::hideEvent(QHideEvent* event) {
    // A drag cut short still ends with an exact seek.
    endDrag();
    QWidget::hideEvent(event);
}

void TimelineRuler::scrubTo(double x) {
    scrubbedX_ = x;
    actions_.model.playback().scrub(value_.timeAt(x));
}

void TimelineRuler::endDrag() {
    if (!dragging_) return;
    dragging_ = false;
    edgeScroll_.stop();
    actions_.model.playback().endScrub();
}

void TimelineRuler::seekBy(double seconds) {
    actions_.model.playback().seek(actions_.model.playback().playhead() + seconds);
}

QStringList TimelineRuler::accessibleActionNames() const {
    return {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction(),
            tr("Forward 5 seconds"), tr("Back 5 seconds"), tr("Go to start"), tr("Go to end")};
}

void TimelineRuler::doAccessibleAction(const QString& name) {
    if (name == QAccessibleActionInterface::increaseAction()) seekBy(1);
    else if (name == QAccessibleActionInterface::decreaseAction()) seekBy(-1);
    else if (name == tr("Forward 5 seconds")) seekBy(5);
    else if (name == tr("Back 5 seconds")) seekBy(-5);
    else if (name == tr("Go to start")) actions_.model.playback().seek(0);
    else if (name == tr("Go to end")) actions_.model.playback().seek(value_.duration);
}

QString TimelineRuler::accessibleValue() const {
    return tr("%1 of %2").arg(clockText(actions_.model.playback().playhead()), clockText(value_.duration));
}

std::optional<AccessibleHost::Range> TimelineRuler::accessibleRange() const {
    return Range{.current = actions_.model.playback().playhead(), .minimum = 0, .maximum = value_.duration, .step = 1};
}

} // namespace vistrel
