#include "VistrelCore/engine/ScriptAligner.h"

#include "VistrelCore/support/Levenshtein.h"
#include "VistrelCore/support/TextUnits.h"

#include <algorithm>

namespace vistrel {

namespace {

bool isFiller(const QString& word) {
    return std::find(ScriptAligner::fillerWords.begin(), ScriptAligner::fillerWords.end(), word) !=
           ScriptAligner::fillerWords.end();
}

// The highest score seen; on equal scores the earlier candidate stays.
struct BestCandidate {
    std::optional<qsizetype> index;
    double score = 0;

    void offer(qsizetype candidate, double candidateScore) {
        if (index && candidateScore <= score) return;
        index = candidate;
        score = candidateScore;
    }
};

// Fuzzy equality of two unequal words given as sequences of characters.
template <typename Characters> bool areSimilarWords(const Characters& first, const Characters& second) {
    const bool firstIsShorter = std::size(first) <= std::size(second);
    const auto& shorter = firstIsShorter ? first : second;
    const auto& longer = firstIsShorter ? second : first;
    const auto shorterCount = static_cast<qsizetype>(std::size(shorter));
    const auto longerCount = static_cast<qsizetype>(std::size(longer));
    if (shorterCount <= 2) return false;
    if (shorterCount >= 4 && std::equal(std::begin(shorter), std::end(shorter), std::begin(longer)))
        return true;
    if (longerCount - shorterCount > 2) return false;
    const qsizetype allowed = shorterCount >= 7 ? 2 : 1;
    return editDistance(first, second) <= allowed;
}

double aheadPenalty(qsizetype distance) {
    return 0.15 * static_cast<double>(distance - 1);
}
double behindPenalty(qsizetype distance) {
    return 0.6 * static_cast<double>(distance) + 0.3;
}

} // namespace

ScriptAligner::ScriptAligner(std::vector<QString> words) : words_(std::move(words)) {}

ScriptAligner::ScriptAligner(const PromptScript& script) : ScriptAligner(script.words) {}

bool ScriptAligner::hear(const QString& text) {
    return hear(PromptScript::normalizedWords(text));
}

bool ScriptAligner::hear(const std::vector<QString>& heardWords) {
    std::vector<QString> filtered;
    filtered.reserve(heardWords.size());
    std::copy_if(heardWords.begin(), heardWords.end(), std::back_inserter(filtered),
                 [](const QString& word) { return !isFiller(word); });
    if (filtered == heard_) return false;

    heard_ = std::move(filtered);
    const auto heardCount = static_cast<qsizetype>(heard_.size());
    heardAtLastMatch_ = std::min(heardAtLastMatch_, heardCount); // a new, shorter utterance
    accountedFor_ = std::min(accountedFor_, heardCount);
    if (heard_.empty() || words_.empty()) return false;
    const qsizetype fresh = heardCount - heardAtLastMatch_;
    if (fresh <= 0) return false;

    const auto tailSize = static_cast<size_t>(std::min(tailLength_, heardCount));
    const std::span<const QString> tail(heard_.data() + heard_.size() - tailSize, tailSize);
    const auto match = bestMatch(tail);
    const bool wasOffScript = isOffScript_;
    if (!match) {
        if (fresh < offScriptAfter_) return false;
        isOffScript_ = true;
        return !wasOffScript;
    }
    const qsizetype oldPosition = position_;
    position_ = *match;
    isOffScript_ = false;
    heardAtLastMatch_ = heardCount;
    accountedFor_ = heardCount;
    return position_ != oldPosition || wasOffScript;
}

void ScriptAligner::jump(qsizetype to) {
    position_ = std::clamp<qsizetype>(to, -1, static_cast<qsizetype>(words_.size()) - 1);
    isOffScript_ = false;
    heardAtLastMatch_ = static_cast<qsizetype>(heard_.size());
    accountedFor_ = 0; // the position was set by hand, on none of the words heard
}

void ScriptAligner::resetHeard() {
    heard_.clear();
    heardAtLastMatch_ = 0;
    accountedFor_ = 0;
}

qsizetype ScriptAligner::remaining() const {
    return std::max<qsizetype>(static_cast<qsizetype>(words_.size()) - position_ - 1, 0);
}

bool ScriptAligner::wordsMatch(QStringView a, QStringView b) {
    if (a == b) return true;
    // Plain words are compared unit by unit, sparing the split into characters.
    if (isOneUnitPerCharacter(a) && isOneUnitPerCharacter(b)) return areSimilarWords(a, b);
    return areSimilarWords(graphemeClusters(a), graphemeClusters(b));
}

qsizetype ScriptAligner::matchCount(std::span<const QString> tail, qsizetype endingAt) const {
    const auto reach = 2 * static_cast<qsizetype>(tail.size()) + 2;
    return fitEndingAt(tail, endingAt, endingAt - reach);
}

qsizetype ScriptAligner::freshFit(std::span<const QString> tail, qsizetype endingAt) const {
    // Since then the speaker said at most as many words before the last one as were heard, and
    // maybe one the recogniser missed; the tail's words say nothing of words further back.
    const qsizetype heardSince = static_cast<qsizetype>(heard_.size()) - accountedFor_;
    const qsizetype reach = std::min(heardSince, static_cast<qsizetype>(tail.size()));
    const qsizetype from = endingAt - reach;
    return fitEndingAt(tail, endingAt, endingAt > position_ ? std::max(from, position_ + 1) : from);
}

qsizetype ScriptAligner::fitEndingAt(std::span<const QString> tail, qsizetype endingAt, qsizetype from) const {
    const auto wordCount = static_cast<qsizetype>(words_.size());
    if (tail.empty() || endingAt < 0 || endingAt >= wordCount) return 0;
    if (!wordsMatch(tail.back(), words_[static_cast<size_t>(endingAt)])) return 0;

    const auto rest = tail.first(tail.size() - 1);
    const auto contextStart = static_cast<size_t>(std::clamp<qsizetype>(from, 0, endingAt));
    const std::span<const QString> context(words_.data() + contextStart,
                                           static_cast<size_t>(endingAt) - contextStart);
    if (rest.empty() || context.empty()) return 1;

    // Longest common subsequence under fuzzy equality, one row of the table at a time.
    std::vector<qsizetype> above(context.size() + 1, 0);
    std::vector<qsizetype> row(context.size() + 1, 0);
    for (const QString& heardWord : rest) {
        for (size_t j = 1; j <= context.size(); ++j)
            row[j] =
                wordsMatch(heardWord, context[j - 1]) ? above[j - 1] + 1 : std::max(above[j], row[j - 1]);
        std::swap(above, row);
    }
    return 1 + above.back();
}

std::optional<qsizetype> ScriptAligner::bestMatch(std::span<const QString> tail) const {
    if (auto local = bestInWindow(tail)) return local;
    return bestInWholeScript(tail);
}

std::optional<qsizetype> ScriptAligner::bestInWindow(std::span<const QString> tail) const {
    const auto tailCount = static_cast<qsizetype>(tail.size());
    const qsizetype lo = std::max<qsizetype>(position_ - window_, 0);
    const qsizetype hi = std::min<qsizetype>(position_ + window_, static_cast<qsizetype>(words_.size()) - 1);
    BestCandidate best;
    for (qsizetype i = lo; i <= hi; ++i) {
        qsizetype required = 0;
        double penalty = 0;
        if (i > position_) {
            const qsizetype distance = i - position_;
            // Only the next word moves on with one word heard; past it a move needs two words,
            // beyond a line three, never fewer because fewer were heard.
            if (distance == 1 && !isOffScript_)
                required = 1;
            else
                required = distance > lineLength_ ? 3 : 2;
            penalty = aheadPenalty(distance);
        } else {
            // Going back needs more evidence, and a long way back a whole tail.
            const qsizetype distance = position_ - i;
            if (distance <= lineLength_)
                required = 3;
            else if (tailCount < 3)
                continue;
            else
                required = tailCount;
            penalty = behindPenalty(distance);
        }
        // Of words heard since the position was last matched only: words already followed, or
        // a passing guess of a "the" after them, move to no other "the".
        if (freshFit(tail, i) < required) continue;
        const qsizetype count = matchCount(tail, i);
        best.offer(i, 10.0 * static_cast<double>(count) - penalty);
    }
    return best.index;
}

std::optional<qsizetype> ScriptAligner::bestInWholeScript(std::span<const QString> tail) const {
    const auto tailCount = static_cast<qsizetype>(tail.size());
    const auto wordCount = static_cast<qsizetype>(words_.size());
    if (tailCount < tailLength_ || wordCount == 0) return std::nullopt;
    const qsizetype windowStart = position_ - window_;
    const qsizetype windowEnd = std::min<qsizetype>(position_ + window_, wordCount - 1);
    BestCandidate best;
    for (qsizetype j = 0; j < wordCount; ++j) {
        if (j >= windowStart && j <= windowEnd) continue;
        const qsizetype count = matchCount(tail, j);
        if (count < tailCount || freshFit(tail, j) < tailCount) continue;
        const double penalty = j > position_ ? aheadPenalty(j - position_) : behindPenalty(position_ - j);
        best.offer(j, 10.0 * static_cast<double>(count) - penalty);
    }
    return best.index;
}

} // namespace vistrel
