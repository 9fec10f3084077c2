#include "VistrelCore/engine/ProjectZooms.h"

#include "VistrelCore/engine/ZoomEngine.h"
#include "VistrelCore/project/Project.h"

#include <algorithm>
#include <cmath>

namespace vistrel::ProjectZooms {
namespace {

bool zoomsPaused(const Project& project) {
    return project.zoomsPaused.value_or(false);
}

// Answers "does any zoom cover t" with one bisection: zooms sorted by start, and for each prefix
// the latest end among them.
class Coverage {
public:
    explicit Coverage(const std::vector<ZoomSegment>& zooms) {
        std::vector<TimeRange> ranges;
        for (const ZoomSegment& zoom : zooms)
            if (!std::isnan(zoom.range.start) && !std::isnan(zoom.range.end)) ranges.push_back(zoom.range);
        std::stable_sort(ranges.begin(), ranges.end(),
                         [](const TimeRange& a, const TimeRange& b) { return a.start < b.start; });
        for (const TimeRange& range : ranges) {
            starts_.push_back(range.start);
            latestEnds_.push_back(latestEnds_.empty() ? range.end : std::max(latestEnds_.back(), range.end));
        }
    }

    bool covers(double t) const {
        const auto startedBy = std::upper_bound(starts_.begin(), starts_.end(), t) - starts_.begin();
        return startedBy > 0 && latestEnds_[static_cast<std::size_t>(startedBy) - 1] > t;
    }

private:
    std::vector<double> starts_;
    std::vector<double> latestEnds_;
};

} // namespace

std::vector<ZoomSegment> renderedZooms(const Project& project) {
    if (zoomsPaused(project)) return {};
    return project.timeline.zooms;
}

Project forRendering(const Project& project) {
    Project copy = project;
    if (zoomsPaused(project)) copy.timeline.zooms.clear();
    return copy;
}

std::vector<ClickEvent> clicksWithoutZoom(const Project& project, std::span<const ClickEvent> clicks) {
    const Coverage coverage(project.timeline.zooms);
    const TimeMap map = project.timeMap();
    std::vector<ClickEvent> left = ZoomEngine::leftClicksInTimeOrder(clicks);
    std::erase_if(left, [&](const ClickEvent& click) {
        return !map.keptOutputTime(click.t) || coverage.covers(click.t);
    });
    return left;
}

} // namespace vistrel::ProjectZooms
