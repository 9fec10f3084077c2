#include "VistrelCore/engine/PromptScript.h"

#include "VistrelCore/support/TextUnits.h"
#include "VistrelCore/support/UnicodeScalars.h"

#include <QHash>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace vistrel {

namespace {

// Markup states that carry across pieces, lines and paragraphs.
struct MarkupState {
    bool bold = false;
    bool highlight = false;
    bool inCue = false;
};

bool isLineBreak(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x000A && u <= 0x000D) || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

bool isWordSeparator(QChar c) {
    return c.isSpace() || c == u'-' || c == u'/' || c == u'\u2013' || c == u'\u2014';
}

// Splits at every character for which `isSeparator` holds; empty pieces are kept only when asked.
template <typename Predicate>
std::vector<QStringView> split(QStringView text, Predicate isSeparator, bool keepEmpty) {
    std::vector<QStringView> pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isSeparator(text[i])) continue;
        if (keepEmpty || i > start) pieces.push_back(text.sliced(start, i - start));
        start = i + 1;
    }
    return pieces;
}

bool isBlank(QStringView line) {
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

char32_t firstCodePoint(QStringView character) {
    if (character.size() > 1 && character[0].isHighSurrogate() && character[1].isLowSurrogate())
        return QChar::surrogateToUcs4(character[0], character[1]);
    return character[0].unicode();
}

// Letters, marks and digits of any script.
bool isAlphanumeric(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase: case QChar::Letter_Lowercase: case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier: case QChar::Letter_Other:
    case QChar::Mark_NonSpacing: case QChar::Mark_SpacingCombining: case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit: case QChar::Number_Letter: case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

QString spelledNumeral(const QString& word) {
    static const QHash<QString, QString> numerals{
        {"0", "zero"}, {"1", "one"},  {"2", "two"},       {"3", "three"},   {"4", "four"},
        {"5", "five"}, {"6", "six"},  {"7", "seven"},     {"8", "eight"},   {"9", "nine"},
        {"10", "ten"}, {"11", "eleven"}, {"12", "twelve"}, {"20", "twenty"}, {"100", "hundred"},
    };
    return numerals.value(word, word);
}

// One white-space separated piece of a line; absent when it held only markers.
std::optional<PromptScript::Token> parsePiece(QStringView piece, qsizetype paragraph, MarkupState& state) {
    PromptScript::Token token;
    token.paragraph = paragraph;
    const auto characters = graphemeClusters(piece);
    for (size_t i = 0; i < characters.size();) {
        const bool pair = i + 1 < characters.size() && characters[i] == characters[i + 1];
        if (pair && characters[i] == u"*") {
            state.bold = !state.bold;
            i += 2;
            continue;
        }
        if (pair && characters[i] == u"=") {
            state.highlight = !state.highlight;
            i += 2;
            continue;
        }
        const QStringView c = characters[i++];
        if (c == u"[") token.cue = true;
        if (QChar::isLetterOrNumber(firstCodePoint(c))) {
            token.bold = token.bold || state.bold;
            token.highlight = token.highlight || state.highlight;
            token.cue = token.cue || state.inCue;
        }
        if (c == u"[") state.inCue = true;
        else if (c == u"]") state.inCue = false;
        token.text.append(c);
    }
    if (token.text.isEmpty()) return std::nullopt;
    if (!token.cue) token.words = PromptScript::normalizedWords(token.text);
    return token;
}

// Ideographs, kana, hangul and their punctuation: scripts written without spaces between words.
bool isSpacelessScript(char32_t c) {
    switch (QChar::script(c)) {
    case QChar::Script_Han: case QChar::Script_Hiragana: case QChar::Script_Katakana:
    case QChar::Script_Hangul: case QChar::Script_Bopomofo:
        return true;
    default:
        return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
    }
}

// A white-space separated piece cut where the Unicode line-breaking rules allow a break next to
// a character of a spaceless script ("今日は、" stays whole before "録画"; a closing mark never
// starts a line); pieces in other scripts stay whole, so "well-known" keeps its hyphen.
std::vector<QStringView> lineBreakPieces(QStringView piece) {
    std::vector<QStringView> pieces;
    const QString text = piece.toString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary()) {
        const char32_t before = text[at - 1].isLowSurrogate() && at >= 2
                                    ? QChar::surrogateToUcs4(text[at - 2], text[at - 1])
                                    : text[at - 1].unicode();
        if (!isSpacelessScript(before) && !isSpacelessScript(firstCodePoint(piece.sliced(at)))) continue;
        pieces.push_back(piece.sliced(start, at - start));
        start = at;
    }
    pieces.push_back(piece.sliced(start));
    return pieces;
}

} // namespace

PromptScript::PromptScript(const QString& text) {
    MarkupState state;
    qsizetype paragraph = 0;
    bool paragraphHasTokens = false;
    for (const QStringView line : split(text, isLineBreak, true)) {
        if (isBlank(line)) {
            if (paragraphHasTokens) ++paragraph;
            paragraphHasTokens = false;
            continue;
        }
        for (const QStringView piece : split(line, [](QChar c) { return c.isSpace(); }, false)) {
            bool joined = false;
            for (const QStringView part : lineBreakPieces(piece)) {
                auto token = parsePiece(part, paragraph, state);
                if (!token) continue;
                // Markup between a character and its closing mark ("**保存**。") parted them:
                // punctuation alone never starts a line, it stays with the word before.
                const bool punctuationOnly = std::none_of(token->text.begin(), token->text.end(),
                                                          [](QChar c) { return c.isLetterOrNumber(); });
                if (joined && punctuationOnly && !token->cue) {
                    tokens.back().text += token->text;
                    continue;
                }
                token->joined = joined;
                joined = true;
                tokens.push_back(std::move(*token));
                paragraphHasTokens = true;
            }
        }
    }

    paragraphCount = tokens.empty() ? 0 : tokens.back().paragraph + 1;
    for (size_t index = 0; index < tokens.size(); ++index) {
        const Token& token = tokens[index];
        if (token.paragraph == static_cast<qsizetype>(paragraphStarts.size()))
            paragraphStarts.push_back(static_cast<qsizetype>(index));
        wordForToken.push_back(static_cast<qsizetype>(words.size()));
        words.insert(words.end(), token.words.begin(), token.words.end());
        tokenForWord.insert(tokenForWord.end(), token.words.size(), static_cast<qsizetype>(index));
    }
}

qsizetype PromptScript::paragraph(qsizetype wordIndex) const {
    if (words.empty()) return 0;
    const qsizetype word = std::clamp<qsizetype>(wordIndex, 0, static_cast<qsizetype>(words.size()) - 1);
    return tokens[static_cast<size_t>(tokenForWord[static_cast<size_t>(word)])].paragraph;
}

qsizetype PromptScript::firstWord(qsizetype paragraphIndex) const {
    if (tokens.empty()) return 0;
    const qsizetype lastParagraph = static_cast<qsizetype>(paragraphStarts.size()) - 1;
    const qsizetype index = std::clamp<qsizetype>(paragraphIndex, 0, lastParagraph);
    return wordForToken[static_cast<size_t>(paragraphStarts[static_cast<size_t>(index)])];
}

std::vector<QString> PromptScript::normalizedWords(const QString& text) {
    const QString folded = foldedForMatching(text);
    std::vector<QString> result;
    for (const QStringView piece : split(folded, isWordSeparator, false)) {
        QString word;
        forEachCodePoint(piece, [&](char32_t c, QStringView units) {
            if (isAlphanumeric(c)) word.append(units);
            return true;
        });
        if (!word.isEmpty()) result.push_back(spelledNumeral(word));
    }
    return result;
}

size_t qHash(const PromptScript::Token& token, size_t seed) {
    return qHashMulti(seed, token.text, token.paragraph, token.bold, token.highlight, token.cue, token.joined,
                      qHashRange(token.words.begin(), token.words.end()));
}

size_t qHash(const PromptScript& script, size_t seed) {
    return qHashMulti(seed, qHashRange(script.tokens.begin(), script.tokens.end()), script.paragraphCount,
                      qHashRange(script.words.begin(), script.words.end()),
                      qHashRange(script.tokenForWord.begin(), script.tokenForWord.end()),
                      qHashRange(script.wordForToken.begin(), script.wordForToken.end()),
                      qHashRange(script.paragraphStarts.begin(), script.paragraphStarts.end()));
}

} // namespace vistrel
