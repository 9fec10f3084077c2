#include "VistrelCore/engine/PauseActivity.h"

#include "VistrelCore/inputs/InputLog.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

// One window per run of events closer together than `gap`, from `lead` before its first to
// `tail` after its last.
void addRuns(std::vector<double> times, double gap, double lead, double tail, std::vector<TimeRange>& windows) {
    std::sort(times.begin(), times.end());
    for (std::size_t first = 0; first < times.size();) {
        std::size_t last = first;
        while (last + 1 < times.size() && times[last + 1] - times[last] < gap) ++last;
        windows.emplace_back(times[first] - lead, times[last] + tail);
        first = last + 1;
    }
}

} // namespace

PauseActivity::PauseActivity(std::vector<TimeRange> windows) {
    std::erase_if(windows, [](const TimeRange& w) { return !(w.end > w.start); });
    std::stable_sort(windows.begin(), windows.end(), [](const TimeRange& a, const TimeRange& b) { return a.start < b.start; });
    for (const TimeRange& w : windows) {
        if (!windows_.empty() && !(w.start > windows_.back().end))
            windows_.back().end = std::max(windows_.back().end, w.end);
        else
            windows_.push_back(w);
    }
}

PauseActivity PauseActivity::windows(const InputLog& log) {
    std::vector<TimeRange> windows;
    windows.reserve(log.clicks.size() + log.keys.size());
    for (const ClickEvent& click : log.clicks) windows.emplace_back(click.t - clickLead, click.t + clickTail);

    std::vector<double> keyTimes;
    keyTimes.reserve(log.keys.size());
    for (const KeyEvent& key : log.keys)
        if (!std::isnan(key.t)) keyTimes.push_back(key.t);
    addRuns(std::move(keyTimes), typingGap, keyLead, keyTail, windows);

    std::vector<double> scrollTimes;
    scrollTimes.reserve(log.scrolls.size());
    for (const ScrollEvent& scroll : log.scrolls)
        if (!std::isnan(scroll.t)) scrollTimes.push_back(scroll.t);
    addRuns(std::move(scrollTimes), scrollGap, scrollLead, scrollTail, windows);

    std::vector<double> pictureTimes;
    pictureTimes.reserve(log.pictureChanges.size());
    for (const PictureChange& change : log.pictureChanges)
        if (!std::isnan(change.t)) pictureTimes.push_back(change.t);
    addRuns(std::move(pictureTimes), pictureGap, pictureLead, pictureTail, windows);
    return PauseActivity(std::move(windows));
}

std::span<const TimeRange> PauseActivity::windowsOverlapping(double from, double to) const {
    // Windows neither overlap nor touch, so their ends ascend with their starts.
    const auto first = std::partition_point(windows_.begin(), windows_.end(),
                                            [from](const TimeRange& w) { return w.end <= from; });
    const auto last = std::partition_point(first, windows_.end(), [to](const TimeRange& w) { return w.start < to; });
    return {first, last};
}

std::vector<TimeRange> PauseActivity::freeRanges(double from, double to) const {
    std::vector<TimeRange> free;
    double cursor = from;
    for (const TimeRange& w : windowsOverlapping(from, to)) {
        if (cursor < w.start) free.emplace_back(cursor, w.start);
        cursor = std::max(cursor, w.end);
    }
    if (cursor < to) free.emplace_back(cursor, to);
    return free;
}

} // namespace vistrel
