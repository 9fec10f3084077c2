#include "VistrelCore/engine/ClipFinder.h"

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vistrel::ClipFinder {
namespace {

constexpr double kFullSpeechDensity = 2.6; // words per second
constexpr std::size_t kKeysPerAction = 4;  // typing keys that count as one on-screen action
constexpr double kActivityScale = 4;

constexpr std::array kHookPhrases = {
    u"how",   u"here's", u"here is", u"watch",   u"the trick",   u"the secret", u"did you know", u"stop",     u"never",
    u"why",   u"this is", u"let me show", u"in seconds", u"the fastest", u"easiest",    u"best way",     u"you can",
};

struct Timings {
    std::vector<double> words;
    std::vector<double> clicks;
    std::vector<double> typing;
    std::vector<TimeRange> zooms;
};

struct Ratings {
    double speech = 0;
    double activity = 0;
    double zoom = 0;
    double opening = 0;
};

std::vector<double> sortedTimes(std::vector<double> times) {
    std::erase_if(times, [](double t) { return std::isnan(t); });
    std::sort(times.begin(), times.end());
    return times;
}

std::size_t countIn(const std::vector<double>& sorted, const TimeRange& range) {
    const auto first = std::lower_bound(sorted.begin(), sorted.end(), range.start);
    const auto last = std::lower_bound(sorted.begin(), sorted.end(), range.end);
    return last > first ? static_cast<std::size_t>(last - first) : 0;
}

bool opensWithHook(const QString& sentence) {
    const QString lowered = sentence.toLower();
    return std::any_of(kHookPhrases.begin(), kHookPhrases.end(), [&](const char16_t* phrase) {
        const QString hook = QString::fromUtf16(phrase);
        return lowered.startsWith(hook) || lowered.contains(u' ' + hook + u' ');
    });
}

Ratings rate(const Candidate& candidate, const Timings& timings, double seconds) {
    const TimeRange& range = candidate.range;
    Ratings r;
    r.speech = std::min(1.0, static_cast<double>(countIn(timings.words, range)) / seconds / kFullSpeechDensity);
    const std::size_t actions = countIn(timings.clicks, range) + countIn(timings.typing, range) / kKeysPerAction;
    r.activity = std::min(1.0, static_cast<double>(actions) / seconds * kActivityScale);
    double zoomed = 0;
    for (const TimeRange& zoom : timings.zooms)
        zoomed += std::max(0.0, std::min(zoom.end, range.end) - std::max(zoom.start, range.start));
    r.zoom = std::min(1.0, zoomed / seconds);
    r.opening = opensWithHook(candidate.firstSentence) ? 1 : 0;
    return r;
}

// Rewards clips near the middle of the wanted lengths. A maximum that is not above 0 states no
// preference (and must not be divided by).
double lengthFit(double seconds, const Options& options) {
    if (!(options.maxLength > 0) || !std::isfinite(options.maxLength)) return 0;
    return 1 - std::abs(seconds - (options.minLength + options.maxLength) / 2) / options.maxLength;
}

QString reasonText(const Ratings& r) {
    const auto text = [](const char* english) { return QCoreApplication::translate("ClipFinder", english); };
    QStringList phrases;
    if (r.speech > 0.6) phrases.append(text("dense narration"));
    if (r.activity > 0.5) phrases.append(text("lots of on-screen action"));
    if (r.zoom > 0.4) phrases.append(text("close-up zooms"));
    if (r.opening > 0) phrases.append(text("strong opening line"));
    // The list's separator is the language's own ("、" in Japanese and Chinese).
    return phrases.isEmpty() ? text("steady walkthrough") : phrases.join(text(", "));
}

ClipSuggestion suggestionFor(const Candidate& candidate, const Timings& timings, bool narrated, const Options& options) {
    const double seconds = std::max(1.0, candidate.range.duration());
    const Ratings r = rate(candidate, timings, seconds);
    double score = 0;
    double lengthWeight = 0;
    if (narrated) {
        score = 0.4 * r.speech + 0.25 * r.activity + 0.15 * r.zoom + 0.12 * r.opening;
        lengthWeight = 0.08;
    } else {
        score = 0.55 * r.activity + 0.35 * r.zoom;
        lengthWeight = 0.1;
    }
    score += lengthFit(seconds, options) * lengthWeight;
    ClipSuggestion suggestion;
    suggestion.range = candidate.range;
    suggestion.title = candidate.title;
    suggestion.score = score;
    suggestion.reason = reasonText(r);
    return suggestion;
}

} // namespace

std::vector<ClipSuggestion> suggestions(const Project& project, const InputLog& log, const Options& options) {
    // Activity windows step by half the minimum length, so it must be above 0.
    if (!(options.minLength > 0)) return {};
    const Timeline& timeline = project.timeline;
    const double lower = timeline.trimStart;
    const double upper = std::max(lower, timeline.trimEnd.value_or(project.sourceDuration));
    if (upper - lower < options.minLength) return {};

    std::vector<Transcript::Word> words;
    if (project.transcript)
        for (Transcript::Word& word : Transcript::sortedByStart(project.transcript->words))
            if (!word.deleted && lower <= word.start && word.start < upper) words.push_back(std::move(word));
    const bool narrated = !words.empty();

    const std::vector<Sentence> found = sentences(words);
    const std::vector<Candidate> all = found.size() >= 2
                                           ? candidates(found, lower, upper, options.minLength, options.maxLength)
                                           : activityCandidates(log, lower, upper, options.minLength, options.maxLength);

    Timings timings;
    for (const Transcript::Word& word : words) timings.words.push_back(word.start);
    std::vector<double> clicks;
    for (const ClickEvent& click : log.clicks) clicks.push_back(click.t);
    timings.clicks = sortedTimes(std::move(clicks));
    std::vector<double> typing;
    for (const KeyEvent& key : log.keys)
        if (key.isTyping) typing.push_back(key.t);
    timings.typing = sortedTimes(std::move(typing));
    for (const ZoomSegment& zoom : timeline.zooms) timings.zooms.push_back(zoom.range);

    std::vector<ClipSuggestion> ranked;
    ranked.reserve(all.size());
    for (const Candidate& candidate : all) ranked.push_back(suggestionFor(candidate, timings, narrated, options));
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.score > b.score; });

    std::vector<ClipSuggestion> chosen;
    for (ClipSuggestion& suggestion : ranked) {
        if (std::cmp_greater_equal(chosen.size(), options.count)) break;
        const bool overlapsChosen = std::any_of(chosen.begin(), chosen.end(), [&](const ClipSuggestion& c) {
            return c.range.overlaps(suggestion.range);
        });
        if (!overlapsChosen) chosen.push_back(std::move(suggestion));
    }
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const auto& a, const auto& b) { return a.range.start < b.range.start; });
    return chosen;
}

} // namespace vistrel::ClipFinder
