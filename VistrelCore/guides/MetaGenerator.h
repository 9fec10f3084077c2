#pragma once

#include "VistrelCore/guides/Guide.h"
#include "VistrelCore/inputs/ClickEvent.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Chapter.h"
#include "VistrelCore/project/Transcript.h"

#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

class TimeMap;

// Suggests a video's title, description and chapters from its clicks, transcript and guide with
// fixed rules. Pure functions on values.
namespace MetaGenerator {

// The thresholds of the chapter suggestion, in seconds.
struct Options {
    double earliestSwitch = 5;    // application switches up to this time make no chapter
    double switchLead = 1;        // a switch chapter starts this much before the click
    double minPause = 2.5;        // a gap in the speech longer than this starts a chapter
    double pauseLead = 0.3;       // a pause chapter starts this much before the next word
    int pauseTitleWords = 6;      // words of speech that name a pause chapter
    double guideStepWindow = 8;   // a guide step this soon after a chapter start names it
    double minChapterLength = 10; // chapters start at least this far apart ...
    double endMargin = 10;        // ... and this far before the end
    int maxChapters = 12;
};

// The suggested chapters of a recording `durationSeconds` long, with the default options.
std::vector<Chapter> meta(const InputLog& log, const std::optional<Transcript>& transcript,
                          const std::optional<Guide>& guide, double durationSeconds);

// An introduction at 0, then application switches and speech pauses, named after a guide step
// that follows closely, spaced out and capped. Never empty.
std::vector<Chapter> generate(const std::vector<ClickEvent>& clicks,
                              const std::optional<Transcript>& transcript, const std::optional<Guide>& guide,
                              double durationSeconds, const Options& options = {});

// The recorded page's or document's title when it is known, else "App: Label walkthrough" from
// the clicks, else the first spoken words, else `fallback`.
QString title(const InputLog& log, const std::optional<Transcript>& transcript, const QString& fallback,
              const std::optional<QString>& documentTitle = std::nullopt);

// The first two sentences of the transcript, else "In this video: " and the first guide steps;
// empty when neither says anything.
QString description(const std::optional<Transcript>& transcript, const std::optional<Guide>& guide);

// One "m:ss Title" line per chapter at its start in the edited video, joined by line breaks.
QString chapterLines(const std::vector<Chapter>& chapters, const TimeMap& timeMap);

} // namespace MetaGenerator

} // namespace vistrel
