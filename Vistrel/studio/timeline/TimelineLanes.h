#pragma once

#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorSelection.h"

#include "VistrelCore/engine/CaptionLine.h"
#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/look/AnglePosition.h"
#include "VistrelCore/project/TimeRange.h"

#include <QHash>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace vistrel {

class Project;

// One item on a block lane: a zoom, a layout segment, a blur or an overlay.
struct TimelineBlock {
    enum class Kind { zoom, layout, blur, annotation };

    QUuid id;
    Kind kind = Kind::zoom;
    TimeRange range;  // output seconds, where it is drawn
    TimeRange source; // the item's own recording range
    QString title;
    QString icon; // symbol name
    VColor color;
    int row = 0; // row of the overlays lane
    QString help;
    std::optional<AnglePosition> angle; // a tilted zoom shows its angle's badge in place of the icon

    // The editor selection that names the item.
    Selection selection() const;
    QString accessibilityId() const;
    QString kindTitle() const;
    // "Zoom, 2.0×, 0:04 to 0:07".
    QString accessibilityLabel() const;

    bool operator==(const TimelineBlock&) const = default;
};

// One chapter as a scene of the output, with the first words spoken in it.
struct SceneSpan {
    QUuid id;
    QString title;
    double start = 0;
    double end = 0; // the last scene's is infinite
    QString words;
    bool operator==(const SceneSpan&) const = default;
};

// A stretch of output that plays at a speed other than 1.
struct TimelineSpeedMark {
    double outputStart = 0;
    double outputDuration = 0;
    double speed = 1;
    bool operator==(const TimelineSpeedMark&) const = default;
};

// What the lanes draw for one project revision, all in output time.
struct TimelineLanes {
    std::vector<SceneSpan> scenes;
    std::vector<TimelineBlock> zooms;
    std::vector<TimelineBlock> layouts;
    std::vector<TimelineBlock> overlays; // blurs first, then annotations
    int overlayRowCount = 1;
    std::vector<TimelineSpeedMark> speeds;
    std::vector<double> cutMarkers;
    std::vector<double> splitMarkers;
    std::vector<CaptionLine> captionLines;

    // `zoomTargets`: what each zoom zooms into, by zoom id.
    static TimelineLanes build(const Project& project, const TimeMap& map,
                               const QHash<QUuid, QString>& zoomTargets = {});
    // The lowest free row for each range, taken in order of start (ties keep their order); a
    // row is free once its last range ended.
    static std::vector<int> laneRows(const std::vector<TimeRange>& ranges);
    // The output range of a recording range under `map`; never reversed.
    static TimeRange outputRange(const TimeMap& map, const TimeRange& source);
};

} // namespace vistrel
