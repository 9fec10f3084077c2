#include "VistrelCore/engine/TranscriptEditor.h"

#include "VistrelCore/engine/TimeRangeRemoval.h"
#include "VistrelCore/project/Project.h"

#include <QStringView>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

constexpr double kNeighbourGap = 0.04;
constexpr double kCutMargin = 0.08;
constexpr double kCarryTolerance = 0.02;
constexpr double kShortestKeptRemnant = 0.05;

bool isWordCut(const Cut& cut) { return cut.reason == Cut::Reason::transcript || cut.reason == Cut::Reason::filler; }

bool isPunctuationOrSpace(char32_t c) {
    if (c == U'\t') return true;
    switch (QChar::category(c)) {
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Separator_Space:
        return true;
    default:
        return false;
    }
}

// Trims whole code points, so a character outside the basic plane is judged as one.
QStringView trimmedOfPunctuationAndSpaces(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end) {
        const qsizetype width = (text[begin].isHighSurrogate() && begin + 1 < end && text[begin + 1].isLowSurrogate()) ? 2 : 1;
        const char32_t c = width == 2 ? QChar::surrogateToUcs4(text[begin], text[begin + 1]) : text[begin].unicode();
        if (!isPunctuationOrSpace(c)) break;
        begin += width;
    }
    while (end > begin) {
        const qsizetype width = (text[end - 1].isLowSurrogate() && end - 2 >= begin && text[end - 2].isHighSurrogate()) ? 2 : 1;
        const char32_t c = width == 2 ? QChar::surrogateToUcs4(text[end - 2], text[end - 1]) : text[end - 1].unicode();
        if (!isPunctuationOrSpace(c)) break;
        end -= width;
    }
    return text.sliced(begin, end - begin);
}

} // namespace

const QSet<QString>& TranscriptEditor::fillerWords() {
    static const QSet<QString> words{
        QStringLiteral("um"), QStringLiteral("umm"), QStringLiteral("uh"), QStringLiteral("uhh"),
        QStringLiteral("uhm"), QStringLiteral("er"), QStringLiteral("erm"), QStringLiteral("ah"),
        QStringLiteral("hmm"), QStringLiteral("mm"),
    };
    return words;
}

bool TranscriptEditor::isFillerText(const QString& text) {
    const QString lowered = text.toLower();
    return fillerWords().contains(trimmedOfPunctuationAndSpaces(lowered).toString());
}

int TranscriptEditor::markFillers(Transcript& transcript) {
    int count = 0;
    for (auto& word : transcript.words) {
        if (!isFillerText(word.text)) continue;
        word.isFiller = true;
        ++count;
    }
    return count;
}

std::vector<TranscriptEditor::WordCutSpan> TranscriptEditor::wordCutSpans(const std::vector<Transcript::Word>& words) {
    const auto sorted = Transcript::sortedByStart(words);
    std::vector<WordCutSpan> spans;
    const std::size_t count = sorted.size();
    std::size_t i = 0;
    while (i < count) {
        if (!sorted[i].deleted) {
            ++i;
            continue;
        }
        const std::size_t first = i;
        bool fillersOnly = true;
        while (i < count && sorted[i].deleted) {
            fillersOnly = fillersOnly && sorted[i].isFiller;
            ++i;
        }
        const std::size_t last = i - 1;
        const double before = first > 0 ? sorted[first - 1].end : sorted[first].start;
        const double after = i < count ? sorted[i].start : sorted[last].end;
        const double cutStart = std::max(before + kNeighbourGap, sorted[first].start - kCutMargin);
        const double cutEnd = std::min(sorted[last].end + kCutMargin, after - kNeighbourGap);
        if (cutEnd > cutStart) spans.push_back({TimeRange(cutStart, cutEnd), fillersOnly});
    }
    return spans;
}

void TranscriptEditor::carryDeletions(const Transcript& old, Transcript& fresh) {
    struct Span {
        double start;
        double end;
    };
    std::vector<Span> deleted;
    for (const auto& word : old.words) {
        if (!word.deleted) continue;
        const TimeRange range = word.range();
        const Span widened{range.start - kCarryTolerance, range.end + kCarryTolerance};
        if (std::isnan(widened.start) || std::isnan(widened.end)) continue;
        deleted.push_back(widened);
    }
    if (deleted.empty()) return;
    std::stable_sort(deleted.begin(), deleted.end(), [](const Span& a, const Span& b) { return a.start < b.start; });

    // reachEnds[k]: the latest end among the spans 0...k, so one bisection answers
    // "is the midpoint inside any span that starts at or before it".
    std::vector<double> reachEnds(deleted.size());
    double reach = -INFINITY;
    for (std::size_t k = 0; k < deleted.size(); ++k) reachEnds[k] = reach = std::max(reach, deleted[k].end);

    for (auto& word : fresh.words) {
        const double mid = (word.start + word.end) / 2;
        const auto after = std::upper_bound(deleted.begin(), deleted.end(), mid,
                                            [](double t, const Span& s) { return t < s.start; });
        if (after == deleted.begin()) continue;
        const auto k = static_cast<std::size_t>(after - deleted.begin() - 1);
        if (reachEnds[k] >= mid) word.deleted = true;
    }
}

void TranscriptEditor::applyWordCuts(const std::vector<Transcript::Word>& words, Timeline& timeline) {
    std::erase_if(timeline.cuts, isWordCut);
    for (const auto& span : wordCutSpans(words))
        timeline.cuts.emplace_back(span.range, span.fillersOnly ? Cut::Reason::filler : Cut::Reason::transcript);
}

void TranscriptEditor::applyWordCuts(const Transcript& transcript, Timeline& timeline) {
    applyWordCuts(transcript.words, timeline);
}

void TranscriptEditor::applySilenceCuts(const std::vector<TimeRange>& ranges, Timeline& timeline) {
    std::erase_if(timeline.cuts, [](const Cut& cut) { return cut.reason == Cut::Reason::silence; });
    for (const TimeRange& range : ranges) timeline.cuts.emplace_back(range, Cut::Reason::silence);
}

void TranscriptEditor::carryEdits(const std::optional<Transcript>& old, Transcript& fresh, Timeline& timeline) {
    if (old) carryDeletions(*old, fresh);

    std::vector<TimeRange> previousWordCuts;
    for (const Cut& cut : timeline.cuts)
        if (isWordCut(cut)) previousWordCuts.push_back(cut.range);

    applyWordCuts(fresh.words, timeline);

    std::vector<TimeRange> covered;
    for (const Cut& cut : timeline.cuts)
        if (isWordCut(cut)) covered.push_back(cut.range);
    const bool ordered = areOrdered(covered);
    for (const TimeRange& previous : previousWordCuts)
        for (const TimeRange& piece : removing(previous, covered, ordered))
            if (piece.duration() > kShortestKeptRemnant) timeline.cuts.emplace_back(piece, Cut::Reason::manual);
}

void TranscriptEditor::adopt(Project& project, Transcript fresh) {
    markFillers(fresh);
    carryEdits(project.transcript, fresh, project.timeline);
    project.transcript = std::move(fresh);
}

} // namespace vistrel
