#pragma once

#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/project/ZoomSegment.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel {

class Project;
class TimeMap;
struct Background;

// What changed between two states of a project: the ranges and zooms the timeline draws while
// the user decides, and short change lines in the assistant's language.
struct NiloDiff {
    std::vector<TimeRange> cuts;      // recording ranges no longer kept, sorted and joined
    std::vector<TimeRange> shownCuts; // the same in the output time of the given map
    std::vector<ZoomSegment> zoomsAdded;
    std::vector<ZoomSegment> zoomsRemoved;
    std::vector<ZoomSegment> zoomsChanged; // moved, rescaled or refocused (after values)
    std::vector<ZoomSegment> zoomsAngled;  // resolved camera angle changed (after values)
    std::optional<QString> versionChange;
    QStringList changes;

    // Never fails; `map` places the cuts on the output timeline.
    static NiloDiff describe(const Project& before, const Project& after, const TimeMap& map);
    // Sorted by start; ranges at most 0.0005 s apart are joined.
    static std::vector<TimeRange> merged(std::vector<TimeRange> ranges);
    // "your image", a wallpaper's or preset's name, "none", "colour".
    static QString backgroundName(const Background& background);
};

} // namespace vistrel
