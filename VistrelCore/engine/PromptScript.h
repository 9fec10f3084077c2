#pragma once

// A teleprompter script parsed from its markup: paragraphs separated by blank lines, "**bold**",
// "==highlight==" and bracketed stage cues ("[pause]") that are shown but never spoken. Besides
// the display tokens it holds the normalised words that recognised speech is matched against,
// with index tables between words, tokens and paragraphs.

#include <QHashFunctions>
#include <QString>

#include <vector>

namespace vistrel {

struct PromptScript {
    struct Token {
        QString text; // as displayed: markers removed, brackets kept
        qsizetype paragraph = 0;
        bool bold = false;      // a letter or number of the token was inside bold markup
        bool highlight = false; // likewise for highlight markup
        bool cue = false;       // (part of) a bracketed cue
        std::vector<QString> words; // normalised; empty for cues
        // Follows the token before without a space: Chinese and Japanese run on without spaces,
        // so their lines break between the characters where the language allows it.
        bool joined = false;

        bool operator==(const Token&) const = default;
    };

    std::vector<Token> tokens;
    qsizetype paragraphCount = 0;
    std::vector<QString> words;            // the normalised words of all spoken tokens
    std::vector<qsizetype> tokenForWord;   // per word: the index of its token
    std::vector<qsizetype> wordForToken;   // per token: the number of words before it
    std::vector<qsizetype> paragraphStarts; // per paragraph: the index of its first token

    PromptScript() = default;
    explicit PromptScript(const QString& text);

    // Paragraph of the token holding word `wordIndex` (clamped into the word list); 0 without words.
    qsizetype paragraph(qsizetype wordIndex) const;
    // Index of the first word of paragraph `paragraphIndex` (clamped); 0 without tokens.
    qsizetype firstWord(qsizetype paragraphIndex) const;

    // The words of a text as they are matched: folded (case, diacritics, width), split at white
    // space, hyphens, slashes and dashes, letters, marks and digits only, small numerals spelled out.
    static std::vector<QString> normalizedWords(const QString& text);

    bool operator==(const PromptScript&) const = default;
};

size_t qHash(const PromptScript::Token& token, size_t seed = 0);
size_t qHash(const PromptScript& script, size_t seed = 0);

} // namespace vistrel
