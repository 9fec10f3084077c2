#include "VistrelCore/planner/PlannerLimits.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/planner/PlannerWords.h"

#include <array>
#include <optional>

namespace vistrel {

namespace {

// A request is beyond the rules when the clause names its subject and, where asks are listed,
// one of them too.
struct Limit {
    PlannerWords subject;
    std::optional<PlannerWords> asks;
    const char* sentence;
};

const char* const kNewVideo = NiloL10n::marked("Planning a new video needs a language model: set one up in "
                                               "Settings › Assistant, or record one from the Hub.");

const std::array<Limit, 4>& limits() {
    static const std::array<Limit, 4> table = {{
        {{"caption", "captions", "subtitle", "subtitles", "subs", "cc"},
         PlannerWords{"polish", "clean up", "tidy", "tidy up", "reword", "rewrite", "rephrase", "proofread",
                      "correct", "fix", "improve", "edit", "wording", "typo", "typos", "spelling", "grammar"},
         NiloL10n::marked(
             "Polishing caption wording needs a language model: set one up in Settings › Assistant.")},
        {{"translate", "translated", "translation", "translations"},
         std::nullopt,
         NiloL10n::marked("Translating needs a language model: set one up in Settings › Assistant.")},
        {{"plan", "outline", "storyboard", "brainstorm", "script for"},
         PlannerWords{"video", "videos", "tutorial", "walkthrough", "demo"},
         kNewVideo},
        {{"video about", "videos about", "tutorial about", "video on how", "video explaining"},
         std::nullopt,
         kNewVideo},
    }};
    return table;
}

} // namespace

std::optional<QString> PlannerLimits::declined(const QString& clause) {
    for (const Limit& limit : limits()) {
        if (!limit.subject.mentionedIn(clause)) continue;
        if (!limit.asks || limit.asks->mentionedIn(clause)) return NiloL10n::text(limit.sentence);
    }
    return std::nullopt;
}

} // namespace vistrel
