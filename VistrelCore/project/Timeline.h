#pragma once

#include "VistrelCore/look/JoinPoint.h"
#include "VistrelCore/look/LookSegment.h"
#include "VistrelCore/project/Annotation.h"
#include "VistrelCore/project/Cut.h"
#include "VistrelCore/project/LayoutSegment.h"
#include "VistrelCore/project/PrivacyMask.h"
#include "VistrelCore/project/SpeedRange.h"
#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/project/ZoomSegment.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>
#include <vector>

namespace vistrel {

// The edit decisions over one source recording. Every time is a source time in seconds.
//
// Cuts, zooms, masks, annotations and layouts carry no order and may overlap. After reading,
// splits are ascending, joins ordered by time and looks non-empty and ordered by start; after
// setSpeed, speeds are ordered by start.
struct Timeline {
    double trimStart = 0;
    // Absent means the end of the recording.
    std::optional<double> trimEnd;
    std::vector<Cut> cuts;
    std::vector<SpeedRange> speeds;
    std::vector<ZoomSegment> zooms;
    std::vector<PrivacyMask> masks;
    std::vector<Annotation> annotations;
    std::vector<LayoutSegment> layouts;
    std::vector<double> splits;
    std::vector<JoinPoint> joins;
    std::vector<LookSegment> looks;

    // Plays `range` at `speed` (limited to 0.25...8), cutting back the speed ranges it overlaps.
    // A speed within 0.01 of 1, or a non-finite one, returns the range to normal speed.
    void setSpeed(double speed, TimeRange range);

    // Adds a split point at `sourceTime`, keeping `splits` ascending. Refuses (false, nothing
    // changed) a time that is not finite or lies within 0.05 s of an existing split point.
    bool addSplit(double sourceTime);

    // The look segment in force at `seconds`, or none.
    std::optional<LookSegment> lookSegment(double seconds) const {
        return LookSegment::segmentAt(looks, seconds);
    }
    // Places `segment` among the look segments; see LookSegment::place.
    void setLookSegment(const LookSegment& segment) { LookSegment::place(looks, segment); }

    bool operator==(const Timeline&) const = default;

    // Fails only when `value` is not an object; inside it, bad values take their defaults and
    // bad list elements are skipped.
    static std::optional<Timeline> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

size_t qHash(const Timeline& timeline, size_t seed = 0);

} // namespace vistrel
