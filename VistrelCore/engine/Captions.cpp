#include "VistrelCore/engine/Captions.h"

#include "VistrelCore/project/Project.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

namespace vistrel::Captions {
namespace {

constexpr double kFallbackWordLength = 0.2;
constexpr double kPauseBreak = 0.8;
constexpr double kShortestWord = 0.05;
constexpr double kHoldTolerance = 0.0005;
constexpr double kLinger = 0.6;
constexpr double kShortestTranslatedLine = 0.3;
constexpr double kShortestLineBeforeHold = 0.05;

// The start of the first card pause that begins at or after `output`: captions stop there.
std::optional<double> nextHoldStart(const TimeMap& map, double output) {
    for (const TimeMap::Hold& hold : map.holds())
        if (hold.outputStart >= output - kHoldTolerance) return hold.outputStart;
    return std::nullopt;
}

bool endsSentence(const QString& text) {
    return text.endsWith(u'.') || text.endsWith(u'?') || text.endsWith(u'!');
}

CaptionLine lineOf(const std::vector<CaptionLine::Word>& words) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(words.size()));
    for (const CaptionLine::Word& word : words) texts.append(word.text);
    const double start = words.front().range.start;
    return {texts.join(u' '), TimeRange(start, std::max(start, words.back().range.end)), words};
}

void linger(std::vector<CaptionLine>& lines, const TimeMap& map) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        CaptionLine& line = lines[i];
        const double next = i + 1 < lines.size() ? lines[i + 1].range.start : line.range.end + kLinger;
        double end = std::min(line.range.end + kLinger, next);
        if (const auto hold = nextHoldStart(map, line.range.start)) end = std::min(end, std::max(*hold, line.range.end));
        line.range = TimeRange(line.range.start, std::max(line.range.start, end));
    }
}

} // namespace

std::vector<CaptionLine> lines(const Project& project) {
    if (project.captions.displayLanguage && project.captionTranslations) {
        const auto& translations = *project.captionTranslations;
        const auto chosen = std::find_if(translations.begin(), translations.end(), [&](const CaptionTranslation& t) {
            return t.language == *project.captions.displayLanguage;
        });
        if (chosen != translations.end()) return lines(*chosen, project.timeMap());
    }
    if (!project.transcript) return {};
    return lines(project.transcript->words, project.captions, project.timeMap());
}

std::vector<CaptionLine> lines(const std::vector<Transcript::Word>& words, const CaptionSettings& settings,
                               const TimeMap& timeMap) {
    std::vector<CaptionLine> result;
    std::vector<CaptionLine::Word> pending;
    auto flush = [&] {
        if (pending.empty()) return;
        result.push_back(lineOf(pending));
        pending.clear();
    };

    for (const Transcript::Word& word : Transcript::sortedByStart(words)) {
        if (word.deleted) continue;
        const auto start = timeMap.keptOutputTime(word.start);
        if (!start) continue;
        const double s = *start;
        double e = timeMap.keptOutputTime(word.end).value_or(s + kFallbackWordLength);
        if (const auto hold = nextHoldStart(timeMap, s)) e = std::min(e, *hold);

        if (!pending.empty() &&
            (std::cmp_greater_equal(pending.size(), settings.maxWordsPerLine) ||
             e - pending.front().range.start > settings.maxLineDuration || s - pending.back().range.end > kPauseBreak))
            flush();
        pending.push_back({word.text, TimeRange(s, std::max(e, s + kShortestWord))});
        if (endsSentence(word.text)) flush();
    }
    flush();
    linger(result, timeMap);
    return result;
}

std::vector<CaptionLine> lines(const CaptionTranslation& translation, const TimeMap& timeMap) {
    std::vector<CaptionLine> result;
    for (const CaptionTranslation::Line& line : translation.lines) {
        auto start = timeMap.keptOutputTime(line.start);
        if (!start) start = timeMap.keptOutputTime((line.start + line.end) / 2);
        if (!start) continue;
        const double s = *start;
        double e = std::max(timeMap.outputTime(line.end), s + kShortestTranslatedLine);
        if (const auto hold = nextHoldStart(timeMap, s); hold && e > *hold)
            e = std::max(*hold, s + kShortestLineBeforeHold);
        result.push_back({line.text, TimeRange(s, std::max(s, e)), {}});
    }
    return result;
}

std::vector<SourceLine> sourceLines(const std::vector<Transcript::Word>& words, const CaptionSettings& settings,
                                    const TimeMap& timeMap) {
    std::vector<SourceLine> result;
    for (const CaptionLine& line : lines(words, settings, timeMap))
        result.push_back(
            {TimeRange(timeMap.sourceTime(line.range.start), timeMap.sourceTime(line.range.end)), line.text});
    return result;
}

} // namespace vistrel::Captions
