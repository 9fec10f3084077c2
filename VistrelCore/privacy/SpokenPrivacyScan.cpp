#include "VistrelCore/privacy/SpokenPrivacyScan.h"

#include <algorithm>

namespace vistrel::SpokenPrivacyScan {
namespace {

// Whether any word carries a capital; a lone "I" says nothing about the writer.
bool isCased(const std::vector<Transcript::Word>& words) {
    return std::any_of(words.begin(), words.end(), [](const Transcript::Word& word) {
        return word.text != QStringLiteral("I") && word.text != word.text.toLower();
    });
}

} // namespace

std::vector<PIIFinding> scan(const Transcript& transcript, const PIIDetector::Kinds& kinds, const TimeRange& span) {
    std::vector<PIIFinding> found;
    PIIDetector::Kinds wanted = kinds;
    wanted.erase(PIIDetector::Kind::face);
    if (wanted.empty()) return found;

    std::vector<Transcript::Word> heard;
    for (const Transcript::Word& word : Transcript::sortedByStart(transcript.words))
        if (!word.deleted && !word.text.isEmpty() && word.end >= span.start && word.start <= span.end)
            heard.push_back(word);
    QString text;
    std::vector<qsizetype> offsets; // where each heard word begins in `text`
    for (const Transcript::Word& word : heard) {
        if (!text.isEmpty()) text += u' ';
        offsets.push_back(text.size());
        text += word.text;
    }
    const auto lettering = isCased(heard) ? PIIDetector::Lettering::cased : PIIDetector::Lettering::caseless;
    for (const PIIDetector::Match& match : PIIDetector::findings(text, wanted, lettering)) {
        // The first word ending after the match starts, and the last word starting before it ends.
        const auto first = std::size_t(std::upper_bound(offsets.begin(), offsets.end(), match.start) - offsets.begin()) - 1;
        const auto last = std::size_t(std::lower_bound(offsets.begin(), offsets.end(), match.end) - offsets.begin()) - 1;
        found.emplace_back(match.kind, match.text, TimeRange(heard[first].start, heard[std::max(first, last)].end),
                           std::vector<MaskKeyframe>{}, PIIFinding::Source::speech);
    }
    return found;
}

} // namespace vistrel::SpokenPrivacyScan
