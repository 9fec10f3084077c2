#include "VistrelCore/engine/ZoomEngine.h"

#include "VistrelCore/engine/MotionBaker.h"
#include "VistrelCore/project/Project.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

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
constexpr double kOnEdge = 1e-9;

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

// A zoom being planned, with what it is for: the times of its first and last click or key, and
// the points its view must show (where it was clicked, where the typed text appeared).
struct Planned {
    ZoomSegment segment;
    double firstEvent = 0;
    double lastEvent = 0;
    std::vector<NPoint> points;
};

std::vector<ZoomSegment> segmentsOf(std::vector<Planned> planned) {
    std::vector<ZoomSegment> segments;
    segments.reserve(planned.size());
    for (Planned& p : planned) segments.push_back(std::move(p.segment));
    return segments;
}

NRect boxOf(std::span<const NPoint> points) {
    double x0 = points.front().x, x1 = x0, y0 = points.front().y, y1 = y0;
    for (const NPoint& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<NPoint> textPoints(std::span<const KeyEvent> burst) {
    std::vector<NPoint> points;
    for (const KeyEvent& key : burst)
        if (key.textFocus) points.push_back(*key.textFocus);
    return points;
}

bool showsAll(NPoint focus, double scale, std::span<const NPoint> points) {
    return std::all_of(points.begin(), points.end(), [&](const NPoint& p) { return shows(focus, scale, p); });
}

// The largest scale at most `scale` whose view around the middle of `points` shows them all.
double scaleShowing(std::span<const NPoint> points, double scale) {
    if (points.empty()) return scale;
    const NRect box = boxOf(points);
    const double extent = std::max(box.width, box.height);
    if (!(extent > 0)) return scale;
    double fitting = std::max(ZoomSegment::kMinScale, std::min(scale, (1 - kClearOfEdges) / extent));
    // Near an edge the view is kept inside the recording, off the points' middle.
    while (fitting > ZoomSegment::kMinScale && !showsAll(box.center(), fitting, points))
        fitting = std::max(ZoomSegment::kMinScale, fitting * 0.97);
    return fitting;
}

void closeClickGroup(std::vector<ClickEvent>& group, const AutoZoomConfig& config, std::vector<Planned>& out) {
    const std::size_t minimum = static_cast<std::size_t>(std::max(config.minClicks, 1));
    if (group.size() >= minimum) {
        const double start = group.front().t - leadOf(config);
        Planned p{ZoomSegment(rangeFrom(start, group.back().t + config.hold), config.scale,
                              ZoomSegment::Focus::followCursor(), ZoomSegment::Source::autoClick),
                  group.front().t, group.back().t, {}};
        for (const ClickEvent& click : group) p.points.push_back(click.point());
        out.push_back(std::move(p));
    }
    group.clear();
}

// A burst gets a zoom of its own, looking where its text went, when it lasted long enough, or
// when it begins while the typing zoom before it still holds (or within the typing gap after):
// the zooms then join or hand over in mergePlanned, so the view holds while keys keep coming and
// moves with the typing from one place to the next.
void closeBurst(std::vector<KeyEvent>& burst, const AutoZoomConfig& config, const InputLog& log,
                std::vector<Planned>& out) {
    if (!burst.empty()) {
        const double first = burst.front().t;
        const double last = burst.back().t;
        const bool followsTyping = !out.empty() && out.back().segment.source == ZoomSegment::Source::autoTyping &&
                                   first - out.back().segment.range.end <= kTypingGapSeconds;
        if (followsTyping || last - first >= config.typingMinDuration) {
            std::vector<NPoint> points = textPoints(burst);
            std::optional<NPoint> focus;
            if (!points.empty()) focus = boxOf(points).center();
            else focus = typingFocus(first, log.clicks, log.cursor);
            if (points.empty() && focus) points.push_back(*focus);
            // The segment's constructor limits the raised scale to 1...4; a line typed wider than
            // the view would hold lowers it.
            const double scale = scaleShowing(points, std::min(config.scale + kTypingExtraScale, ZoomSegment::kMaxScale));
            out.push_back({ZoomSegment(rangeFrom(first - leadOf(config), last + config.hold), scale,
                                       focus ? ZoomSegment::Focus::fixed(*focus) : ZoomSegment::Focus::followCursor(),
                                       ZoomSegment::Source::autoTyping),
                           first, last, std::move(points)});
        }
    }
    burst.clear();
}

// One view for two zooms, when there is one: the typing's fixed focus where either has one (the
// later's first), or the middle of all they must show, at the larger scale or else the smaller,
// as long as that view shows everything either must show. Following the cursor when neither looks
// at a fixed point.
std::optional<std::pair<ZoomSegment::Focus, double>> joinedView(const Planned& a, const Planned& b) {
    std::vector<NPoint> points = a.points;
    points.insert(points.end(), b.points.begin(), b.points.end());
    const double larger = std::max(a.segment.scale, b.segment.scale);
    const double smaller = std::min(a.segment.scale, b.segment.scale);
    std::vector<NPoint> candidates;
    if (b.segment.focus.fixedPoint) candidates.push_back(*b.segment.focus.fixedPoint);
    if (a.segment.focus.fixedPoint) candidates.push_back(*a.segment.focus.fixedPoint);
    if (candidates.empty()) return std::pair(ZoomSegment::Focus::followCursor(), larger);
    if (candidates.size() == 2 && !points.empty()) candidates.push_back(boxOf(points).center());
    for (const double scale : {larger, smaller})
        for (const NPoint& focus : candidates)
            if (showsAll(focus, scale, points)) return std::pair(ZoomSegment::Focus::fixed(focus), scale);
    return std::nullopt;
}

// Clips, drops the shortest and joins each zoom into the one before it when the gap between them
// is at most `gapSeconds` and one view shows what both must; otherwise the earlier hands over to
// the later (after its own last event, and right where the later begins, so the camera moves
// between them without zooming out), and takes over again after it when its events go on.
std::vector<Planned> mergePlanned(std::vector<Planned> planned, double gapSeconds, double durationSeconds) {
    std::vector<Planned> kept;
    for (Planned& p : planned) {
        const double start = std::max(p.segment.range.start, 0.0);
        p.segment.range = rangeFrom(start, std::min(p.segment.range.end, durationSeconds));
        if (p.segment.range.duration() > kShortestZoomSeconds) kept.push_back(std::move(p));
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Planned& a, const Planned& b) {
        return a.segment.range.start < b.segment.range.start;
    });

    std::vector<Planned> merged;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        Planned& next = kept[k];
        if (merged.empty() || next.segment.range.start - merged.back().segment.range.end > gapSeconds) {
            merged.push_back(std::move(next));
            continue;
        }
        Planned& last = merged.back();
        if (const auto view = joinedView(last, next)) {
            last.segment.range = rangeFrom(last.segment.range.start, std::max(last.segment.range.end, next.segment.range.end));
            last.segment.focus = view->first;
            last.segment.scale = view->second;
            last.firstEvent = std::min(last.firstEvent, next.firstEvent);
            last.lastEvent = std::max(last.lastEvent, next.lastEvent);
            last.points.insert(last.points.end(), next.points.begin(), next.points.end());
            continue;
        }
        const double handover =
            std::max(next.segment.range.start, std::min(last.lastEvent, next.firstEvent));
        std::optional<Planned> rest;
        if (last.lastEvent > next.segment.range.end && last.segment.range.end > next.segment.range.end) {
            rest = last;
            rest->segment = ZoomSegment(rangeFrom(next.segment.range.end, last.segment.range.end), last.segment.scale,
                                        last.segment.focus, last.segment.source);
        }
        last.segment.range = rangeFrom(last.segment.range.start, handover);
        if (last.segment.range.duration() <= kShortestZoomSeconds) merged.pop_back();
        next.segment.range = rangeFrom(handover, next.segment.range.end);
        merged.push_back(std::move(next));
        if (rest) {
            // Back among the later zooms, in start order.
            const auto at = std::upper_bound(kept.begin() + std::ptrdiff_t(k) + 1, kept.end(), *rest,
                                             [](const Planned& a, const Planned& b) {
                                                 return a.segment.range.start < b.segment.range.start;
                                             });
            kept.insert(at, std::move(*rest));
        }
    }
    return merged;
}

} // namespace

std::vector<ZoomSegment> plan(const InputLog& log, const AutoZoomConfig& config, double durationSeconds) {
    return makeSegments(log, config, durationSeconds);
}

std::vector<ZoomSegment> makeSegments(const InputLog& log, const AutoZoomConfig& config,
                                      double durationSeconds) {
    if (!config.enabled || !(durationSeconds > 0)) return {};
    std::vector<Planned> planned;

    std::vector<ClickEvent> group;
    for (const ClickEvent& click : leftClicksInTimeOrder(log.clicks)) {
        // A press that changed nothing on screen (focusing a window) shows nothing worth a zoom.
        if (click.screenChanged == false) continue;
        if (!group.empty() && click.t - group.back().t > config.clickWindow) closeClickGroup(group, config, planned);
        group.push_back(click);
    }
    closeClickGroup(group, config, planned);

    if (config.zoomOnTyping) {
        std::vector<KeyEvent> typing;
        for (const KeyEvent& key : log.keys)
            if (key.isTyping) typing.push_back(key);
        std::vector<KeyEvent> burst;
        for (const KeyEvent& key : sortedByTime(std::move(typing))) {
            if (!burst.empty() && key.t - burst.back().t > kTypingGapSeconds) closeBurst(burst, config, log, planned);
            burst.push_back(key);
        }
        closeBurst(burst, config, log, planned);
    }
    return segmentsOf(mergePlanned(std::move(planned), config.mergeGap, durationSeconds));
}

std::optional<NPoint> textFocusOf(std::span<const KeyEvent> burst) {
    const std::vector<NPoint> points = textPoints(burst);
    if (points.empty()) return std::nullopt;
    return boxOf(points).center();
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
    std::vector<Planned> planned;
    planned.reserve(segments.size());
    for (ZoomSegment& segment : segments) {
        Planned p{std::move(segment), 0, 0, {}};
        p.firstEvent = p.segment.range.end;
        p.lastEvent = p.segment.range.start;
        for (const ClickEvent& click : clicks) {
            if (!p.segment.range.contains(click.t)) continue;
            p.points.push_back(click.point());
            p.firstEvent = std::min(p.firstEvent, click.t);
            p.lastEvent = std::max(p.lastEvent, click.t);
        }
        if (p.points.empty()) std::tie(p.firstEvent, p.lastEvent) = std::pair(p.segment.range.start, p.segment.range.start);
        planned.push_back(std::move(p));
    }
    return segmentsOf(mergePlanned(std::move(planned), gapSeconds, durationSeconds));
}

bool shows(NPoint focus, double scale, NPoint point) {
    const double half = 0.5 / std::clamp(scale, ZoomSegment::kMinScale, ZoomSegment::kMaxScale);
    const double margin = half * kClearOfEdges;
    // A view's edge on the recording's own edge needs no margin: nothing lies beyond it.
    const auto within = [&](double centre, double p) {
        const double low = std::clamp(centre, half, 1 - half) - half;
        const double high = low + 2 * half;
        return p >= (low > kOnEdge ? low + margin : low) && p <= (high < 1 - kOnEdge ? high - margin : high);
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
