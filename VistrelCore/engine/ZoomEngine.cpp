#include "VistrelCore/engine/ZoomEngine.h"

#include "VistrelCore/engine/MotionBaker.h"
#include "VistrelCore/project/Project.h"

#include <algorithm>
#include <cmath>

namespace vistrel::ZoomEngine {
namespace {

// Keys further apart than this start a new typing burst.
constexpr double kTypingGapSeconds = 1.0;
// Typing scale is this much closer than the click scale.
constexpr double kTypingExtraScale = 0.3;
// A click older than this before a burst says nothing about where the typing goes.
constexpr double kTypingFocusLookbackSeconds = 30.0;
// Clipped segments this short or shorter are dropped.
constexpr double kShortestZoomSeconds = 0.2;
// Fitted segments this short or shorter are not worth making.
constexpr double kShortestFittedSeconds = 0.3;
// A point a zoom shows lies this share of the view's half size clear of its edges, so that the
// pointer drawn at it and what it pressed are in view too.
constexpr double kClearOfEdges = 0.15;

template <typename Event> std::vector<Event> sortedByTime(std::vector<Event> events) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.t < b.t; });
    return events;
}

void sortByStart(std::vector<ZoomSegment>& segments) {
    std::stable_sort(segments.begin(), segments.end(), [](const ZoomSegment& a, const ZoomSegment& b) {
        return a.range.start < b.range.start;
    });
}

std::vector<TimeRange> rangesByStart(std::span<const ZoomSegment> zooms) {
    std::vector<TimeRange> ranges;
    ranges.reserve(zooms.size());
    for (const ZoomSegment& zoom : zooms)
        ranges.push_back(zoom.range);
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const TimeRange& a, const TimeRange& b) { return a.start < b.start; });
    return ranges;
}

// How long before its first event a zoom starts: the style's lead, but never less than the camera
// needs to settle, so that the frame at the click or the first key is already still.
double leadOf(const AutoZoomConfig& config) {
    return std::max(config.leadIn, MotionBaker::zoomSettleSeconds);
}

// A range from `start` whose end is never before it.
TimeRange rangeFrom(double start, double end) {
    return {start, std::max(start, end)};
}

} // namespace

std::vector<ZoomSegment> plan(const InputLog& log, const AutoZoomConfig& config, double durationSeconds) {
    return makeSegments(log, config, durationSeconds);
}

std::vector<ZoomSegment> makeSegments(const InputLog& log, const AutoZoomConfig& config,
                                      double durationSeconds) {
    if (!config.enabled || !(durationSeconds > 0)) return {};
    std::vector<ZoomSegment> segments;

    std::vector<ClickEvent> group;
    std::vector<ClickEvent> zooming;
    for (const ClickEvent& click : leftClicksInTimeOrder(log.clicks)) {
        // A press that changed nothing on screen (focusing a window) shows nothing worth a zoom.
        if (click.screenChanged == false) continue;
        if (!group.empty() && click.t - group.back().t > config.clickWindow)
            clickSegment(group, config, segments);
        group.push_back(click);
        zooming.push_back(click);
    }
    clickSegment(group, config, segments);

    if (config.zoomOnTyping) {
        std::vector<KeyEvent> typing;
        for (const KeyEvent& key : log.keys)
            if (key.isTyping) typing.push_back(key);
        std::vector<KeyEvent> burst;
        for (const KeyEvent& key : sortedByTime(std::move(typing))) {
            if (!burst.empty() && key.t - burst.back().t > kTypingGapSeconds)
                typingSegments(burst, config, log, segments);
            burst.push_back(key);
        }
        typingSegments(burst, config, log, segments);
    }
    return merge(std::move(segments), config.mergeGap, durationSeconds, zooming);
}

void clickSegment(std::vector<ClickEvent>& group, const AutoZoomConfig& config,
                  std::vector<ZoomSegment>& out) {
    const std::size_t minimum = static_cast<std::size_t>(std::max(config.minClicks, 1));
    if (group.size() >= minimum) {
        const double start = group.front().t - leadOf(config);
        out.emplace_back(rangeFrom(start, group.back().t + config.hold), config.scale,
                         ZoomSegment::Focus::followCursor(), ZoomSegment::Source::autoClick);
    }
    group.clear();
}

void typingSegments(std::vector<KeyEvent>& burst, const AutoZoomConfig& config, const InputLog& log,
                    std::vector<ZoomSegment>& out) {
    if (!burst.empty()) {
        const double first = burst.front().t;
        const double last = burst.back().t;
        const bool extendsPrevious = !out.empty() && out.back().source == ZoomSegment::Source::autoTyping &&
                                     first - out.back().range.end <= kTypingGapSeconds;
        if (extendsPrevious) {
            out.back().range = rangeFrom(out.back().range.start, std::max(out.back().range.end, last + config.hold));
        } else if (last - first >= config.typingMinDuration) {
            const double start = first - leadOf(config);
            std::optional<NPoint> focus = textFocusOf(burst);
            if (!focus) focus = typingFocus(first, log.clicks, log.cursor);
            // The segment's constructor limits the raised scale to 1...4.
            out.emplace_back(rangeFrom(start, last + config.hold), config.scale + kTypingExtraScale,
                             focus ? ZoomSegment::Focus::fixed(*focus) : ZoomSegment::Focus::followCursor(),
                             ZoomSegment::Source::autoTyping);
        }
    }
    burst.clear();
}

std::optional<NPoint> textFocusOf(std::span<const KeyEvent> burst) {
    std::optional<NPoint> low, high;
    for (const KeyEvent& key : burst) {
        if (!key.textFocus) continue;
        const NPoint p = *key.textFocus;
        low = low ? NPoint{std::min(low->x, p.x), std::min(low->y, p.y)} : p;
        high = high ? NPoint{std::max(high->x, p.x), std::max(high->y, p.y)} : p;
    }
    if (!low) return std::nullopt;
    return NPoint{(low->x + high->x) / 2, (low->y + high->y) / 2};
}

std::optional<NPoint> typingFocus(double burstStart, std::span<const ClickEvent> clicks,
                                  std::span<const CursorSample> cursor) {
    // Only the latest recent click counts: a later click elsewhere means the typing went there.
    for (auto click = clicks.rbegin(); click != clicks.rend(); ++click) {
        if (!(click->t <= burstStart && burstStart - click->t < kTypingFocusLookbackSeconds)) continue;
        if (click->element && click->element->isTextInput() && click->element->frame)
            return click->element->frame->center();
        return NPoint{click->x, click->y};
    }
    return InputLog::interpolatedCursor(cursor, burstStart);
}

std::vector<ZoomSegment> merge(std::vector<ZoomSegment> segments, double gapSeconds, double durationSeconds,
                               std::span<const ClickEvent> clicks) {
    std::vector<ZoomSegment> kept;
    for (ZoomSegment& segment : segments) {
        const double start = std::max(segment.range.start, 0.0);
        segment.range = rangeFrom(start, std::min(segment.range.end, durationSeconds));
        if (segment.range.duration() > kShortestZoomSeconds) kept.push_back(std::move(segment));
    }
    sortByStart(kept);

    std::vector<ZoomSegment> merged;
    for (ZoomSegment& segment : kept) {
        if (merged.empty() || segment.range.start - merged.back().range.end > gapSeconds) {
            merged.push_back(std::move(segment));
            continue;
        }
        ZoomSegment& last = merged.back();
        const bool lendsFocus = segment.source == ZoomSegment::Source::autoTyping && !segment.focus.isFollowingCursor();
        const ZoomSegment::Focus focus = lendsFocus ? segment.focus : last.focus;
        const TimeRange range = rangeFrom(last.range.start, std::max(last.range.end, segment.range.end));
        const double scale = std::max(last.scale, segment.scale);
        const bool hidesAClick = focus.fixedPoint && std::any_of(clicks.begin(), clicks.end(), [&](const ClickEvent& c) {
            return range.contains(c.t) && !shows(*focus.fixedPoint, scale, c.point());
        });
        if (hidesAClick) {
            // One view cannot hold both: the earlier zoom hands over to the later, the camera
            // moving between them without zooming out.
            last.range = rangeFrom(last.range.start, std::min(last.range.end, segment.range.start));
            if (last.range.duration() <= kShortestZoomSeconds) merged.pop_back();
            merged.push_back(std::move(segment));
            continue;
        }
        last.range = range;
        last.scale = scale;
        last.focus = focus;
    }
    return merged;
}

bool shows(NPoint focus, double scale, NPoint point) {
    const double half = 0.5 / std::clamp(scale, ZoomSegment::kMinScale, ZoomSegment::kMaxScale);
    const double clear = half * (1 - kClearOfEdges);
    const auto within = [&](double centre, double p) {
        return std::abs(p - std::clamp(centre, half, 1 - half)) <= clear;
    };
    return within(focus.x, point.x) && within(focus.y, point.y);
}

std::vector<ClickEvent> leftClicksInTimeOrder(std::span<const ClickEvent> clicks) {
    std::vector<ClickEvent> left;
    for (const ClickEvent& click : clicks)
        if (click.button == MouseButton::left) left.push_back(click);
    return sortedByTime(std::move(left));
}

void rebuild(Project& project, const InputLog& log) {
    std::vector<ZoomSegment> zooms;
    for (const ZoomSegment& zoom : project.timeline.zooms)
        if (zoom.source == ZoomSegment::Source::manual) zooms.push_back(zoom);
    for (ZoomSegment& planned : plan(log, project.autoZoom, project.sourceDuration))
        zooms.push_back(std::move(planned));
    sortByStart(zooms);
    project.timeline.zooms = std::move(zooms);
}

std::vector<ZoomSegment> zoomSegments(std::span<const ClickEvent> clicks,
                                      std::span<const ZoomSegment> existing, const AutoZoomConfig& config,
                                      double durationSeconds) {
    const std::vector<TimeRange> avoided = rangesByStart(existing);
    AutoZoomConfig everyClick = config;
    everyClick.enabled = true;
    everyClick.minClicks = 1;
    everyClick.zoomOnTyping = false;
    InputLog clicksOnly;
    clicksOnly.clicks.assign(clicks.begin(), clicks.end());

    std::vector<ZoomSegment> made;
    for (const ZoomSegment& planned : makeSegments(clicksOnly, everyClick, durationSeconds))
        if (auto segment = fitted(planned, clicks, avoided)) made.push_back(std::move(*segment));
    return made;
}

std::optional<ZoomSegment> fitted(const ZoomSegment& segment, std::span<const ClickEvent> clicks,
                                  std::span<const TimeRange> avoiding) {
    double start = segment.range.start;
    double end = segment.range.end;
    const auto anchorClick = std::find_if(clicks.begin(), clicks.end(), [&](const ClickEvent& click) {
        return start <= click.t && click.t < end;
    });
    const double anchor = anchorClick != clicks.end() ? anchorClick->t : start;
    for (const TimeRange& avoid : avoiding) {
        if (!(avoid.start < end && avoid.end > start)) continue;
        if (anchor < avoid.start) {
            end = std::max(start, avoid.start);
        } else {
            start = std::max(start, avoid.end);
            end = std::max(end, start);
        }
    }
    if (!(end - start > kShortestFittedSeconds)) return std::nullopt;
    return ZoomSegment(TimeRange(start, end), segment.scale, ZoomSegment::Focus::followCursor(),
                       ZoomSegment::Source::manual);
}

} // namespace vistrel::ZoomEngine
