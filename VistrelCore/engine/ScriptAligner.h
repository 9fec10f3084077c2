#pragma once

// Follows recognised speech through a script's words. It is fed the words heard so far in the
// current utterance and moves its reading position with fuzzy word matching, preferring small
// moves ahead over moves back and long jumps, each move on words heard since the last match (a
// recogniser's passing guess after words already followed moves nothing); when enough fresh
// words find no match the speaker is off script. A plain value without locking: its owner
// serialises the calls.

#include "VistrelCore/engine/PromptScript.h"

#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace vistrel {

class ScriptAligner {
public:
    static constexpr std::array<QStringView, 10> fillerWords{u"um", u"umm", u"uh", u"uhh", u"uhm",
                                                             u"er", u"erm", u"ah", u"hmm", u"mm"};

    explicit ScriptAligner(std::vector<QString> words);
    explicit ScriptAligner(const PromptScript& script);

    const std::vector<QString>& words() const { return words_; }
    // Index of the last word read; -1 before the first.
    qsizetype position() const { return position_; }
    bool isOffScript() const { return isOffScript_; }
    const std::vector<QString>& heard() const { return heard_; }
    qsizetype heardAtLastMatch() const { return heardAtLastMatch_; }

    qsizetype tailLength() const { return tailLength_; }
    qsizetype window() const { return window_; }
    qsizetype lineLength() const { return lineLength_; }
    void setLineLength(qsizetype words) { lineLength_ = words; }
    qsizetype offScriptAfter() const { return offScriptAfter_; }
    void setOffScriptAfter(qsizetype words) { offScriptAfter_ = words; }

    // Feeds a partial recognition result. Returns whether the position or the off-script state changed.
    bool hear(const QString& text);
    // Feeds all normalised words of the current utterance so far. Same result.
    bool hear(const std::vector<QString>& heardWords);

    // Moves the position (clamped to -1 ... last word) on the user's request; what was heard
    // so far no longer counts as fresh.
    void jump(qsizetype to);
    // Ends the utterance.
    void resetHeard();
    qsizetype remaining() const;

    static bool wordsMatch(QStringView a, QStringView b);

    // How well `tail` fits the script ending at word `endingAt`: 0 when its last word does not
    // match there, else 1 + the longest common subsequence of the rest with the words before.
    qsizetype matchCount(std::span<const QString> tail, qsizetype endingAt) const;
    // The best-scoring word for `tail` to end at, near the position first, then the whole script.
    std::optional<qsizetype> bestMatch(std::span<const QString> tail) const;

private:
    // How well `tail` fits the script ending at word `endingAt` in only the words the speaker can
    // have said since the position was last matched: as many before `endingAt` as words were
    // heard since (at most the tail's), and of those ahead of the position only the ones after
    // it. The evidence a move to `endingAt` needs.
    qsizetype freshFit(std::span<const QString> tail, qsizetype endingAt) const;
    // 0 when the last word of `tail` does not match word `endingAt`, else 1 + the longest common
    // subsequence of the rest with the script's words from `from` up to `endingAt`.
    qsizetype fitEndingAt(std::span<const QString> tail, qsizetype endingAt, qsizetype from) const;
    std::optional<qsizetype> bestInWindow(std::span<const QString> tail) const;
    std::optional<qsizetype> bestInWholeScript(std::span<const QString> tail) const;

    std::vector<QString> words_;
    qsizetype position_ = -1;
    bool isOffScript_ = false;
    qsizetype tailLength_ = 4;
    qsizetype window_ = 30;
    qsizetype lineLength_ = 8;
    qsizetype offScriptAfter_ = 4;
    std::vector<QString> heard_;
    qsizetype heardAtLastMatch_ = 0;
    qsizetype accountedFor_ = 0; // heard words the position was matched on
};

} // namespace vistrel
