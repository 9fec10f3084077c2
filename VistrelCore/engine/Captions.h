#pragma once

#include "VistrelCore/engine/CaptionLine.h"
#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/project/CaptionSettings.h"
#include "VistrelCore/project/CaptionTranslation.h"
#include "VistrelCore/project/Transcript.h"

#include <QString>

#include <vector>

namespace vistrel {

class Project;

// Caption lines in output time, built from the transcript's words or a stored translation, and
// the caption files written from them. Pure functions.
namespace Captions {

// A caption line mapped back to source time.
struct SourceLine {
    TimeRange range;
    QString text;
    bool operator==(const SourceLine&) const = default;
};

// The lines of the translation chosen by `captions.displayLanguage` when one is stored, else
// the transcript's lines, else none.
std::vector<CaptionLine> lines(const Project& project);

// Groups the shown words into lines (by count, duration, pauses and sentence ends) and lets
// each line linger a little, never into the next line or a card pause.
std::vector<CaptionLine> lines(const std::vector<Transcript::Word>& words, const CaptionSettings& settings,
                               const TimeMap& timeMap);
std::vector<CaptionLine> lines(const CaptionTranslation& translation, const TimeMap& timeMap);
std::vector<SourceLine> sourceLines(const std::vector<Transcript::Word>& words, const CaptionSettings& settings,
                                    const TimeMap& timeMap);

// "HH:MM:SS" + separator + "mmm", hours not limited to two digits. Negative and NaN times
// give zero; times beyond TimeRange::kMaxSeconds are written as that.
QString timestamp(double seconds, const QString& separator);

// Caption files. A cue's text is kept on one line and never holds "-->", so that no text can
// end a cue early or forge a timing line. WebVTT also escapes "&", "<" and ">"; SRT, which has
// no escapes, follows each "<" with an invisible word joiner so that players show it as text.
QString srt(const std::vector<CaptionLine>& lines);
QString webVTT(const std::vector<CaptionLine>& lines);

} // namespace Captions
} // namespace vistrel
