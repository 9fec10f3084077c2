#pragma once

#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>
#include <QUuid>

namespace vistrel {

class Project;
struct RecordingPreset;

// A short clip worth cutting out of a long recording, in source time.
struct ClipSuggestion {
    QUuid id = newId();
    TimeRange range;
    QString title;
    double score = 0; // higher is better, at most 1
    QString reason;   // why it was picked, in words

    // A copy of `source` set up as a vertical clip of this range with burnt-in captions: no
    // stored output versions, the preset applied (or only a 9:16 aspect without one), the trim
    // set to the range, no camera layouts, no chapters and no cards.
    Project makeProject(const Project& source, const RecordingPreset* preset) const;

    bool operator==(const ClipSuggestion&) const = default;
};

} // namespace vistrel
