#include "VistrelCore/engine/ClipFinder.h"

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/support/TextUnits.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace vistrel::ClipFinder {
namespace {

constexpr double kSentencePause = 1.2; // a longer pause between words ends a sentence
constexpr double kLead = 0.3;          // before a clip's first sentence
constexpr double kTail = 0.4;          // after its last sentence
constexpr qsizetype kTitleLimit = 60;  // characters
constexpr qsizetype kTitleCut = 57;    // characters kept of a longer title

bool endsSentence(const QString& text) {
    return text.endsWith(u'.') || text.endsWith(u'?') || text.endsWith(u'!');
}

bool isTitleEdge(QChar c) { return c.isSpace() || c == u'.' || c == u'!' || c == u'?'; }

QString titleOf(const QString& sentence) {
    qsizetype first = 0;
    qsizetype last = sentence.size();
    while (first < last && isTitleEdge(sentence[first])) ++first;
    while (last > first && isTitleEdge(sentence[last - 1])) --last;
    const QString title = sentence.mid(first, last - first);
    if (graphemeCount(title) <= kTitleLimit) return title;
    return graphemePrefix(title, kTitleCut) + QStringLiteral("…");
}

Sentence sentenceOf(const std::vector<const Transcript::Word*>& group) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(group.size()));
    for (const Transcript::Word* word : group) texts.append(word->text);
    return {TimeRange(group.front()->start, group.back()->end), texts.join(u' ')};
}

QString activityTitle(const InputLog& log, double start, double end) {
    const auto click = std::find_if(log.clicks.begin(), log.clicks.end(),
                                    [&](const ClickEvent& c) { return start <= c.t && c.t < end; });
    if (click != log.clicks.end() && click->element && click->element->label && !click->element->label->isEmpty())
        return QCoreApplication::translate("ClipCandidates", "How to %1").arg(click->element->label->toLower());
    return QCoreApplication::translate("ClipCandidates", "Highlights");
}

} // namespace

std::vector<Sentence> sentences(const std::vector<Transcript::Word>& words) {
    std::vector<Sentence> result;
    std::vector<const Transcript::Word*> group;
    auto close = [&] {
        if (group.empty()) return;
        result.push_back(sentenceOf(group));
        group.clear();
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Transcript::Word& word = words[i];
        if (!group.empty() && word.start - group.back()->end > kSentencePause) close();
        group.push_back(&word);
        if (endsSentence(word.text) || i + 1 == words.size()) close();
    }
    return result;
}

std::vector<Candidate> candidates(const std::vector<Sentence>& sentences, double lower, double upper,
                                  double minLength, double maxLength) {
    std::vector<Candidate> result;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        const Sentence& first = sentences[i];
        std::size_t last = i;
        while (last + 1 < sentences.size() && sentences[last + 1].range.end - first.range.start <= maxLength) ++last;
        const double start = std::max(lower, first.range.start - kLead);
        const double end = std::max(start, std::min(sentences[last].range.end + kTail, upper));
        if (end - start >= minLength) result.push_back({TimeRange(start, end), titleOf(first.text), first.text});
    }
    return result;
}

std::vector<Candidate> activityCandidates(const InputLog& log, double lower, double upper, double minLength,
                                          double maxLength) {
    auto inside = [&](double t) { return lower <= t && t < upper; };
    const bool anyActivity = std::any_of(log.clicks.begin(), log.clicks.end(), [&](const auto& c) { return inside(c.t); }) ||
                             std::any_of(log.keys.begin(), log.keys.end(), [&](const auto& k) { return inside(k.t); });
    const QString highlights = QCoreApplication::translate("ClipCandidates", "Highlights");
    if (!anyActivity) return {{TimeRange(lower, std::min(lower + maxLength, upper)), highlights, {}}};
    // Windows step by half the minimum length: without a positive one they would never advance.
    if (!(minLength > 0) || upper < lower + minLength) return {};

    std::vector<Candidate> result;
    const double step = minLength / 2;
    for (double s = lower; s + minLength <= upper;) {
        const double end = s + std::min(upper - s, maxLength);
        result.push_back({TimeRange(s, end), activityTitle(log, s, end), {}});
        const double next = s + step;
        if (!(next > s)) break; // a step too small to move a time this large
        s = next;
    }
    return result;
}

} // namespace vistrel::ClipFinder
