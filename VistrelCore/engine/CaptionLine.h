#pragma once

#include "VistrelCore/project/TimeRange.h"

#include <QString>

#include <vector>

namespace vistrel {

// One caption on screen, in output seconds.
struct CaptionLine {
    struct Word {
        QString text;
        TimeRange range;
        bool operator==(const Word&) const = default;
    };

    QString text;
    TimeRange range;
    // Each shown word with its own output range; empty for translated lines.
    std::vector<Word> words;

    bool operator==(const CaptionLine&) const = default;
};

} // namespace vistrel
