#include "VistrelCore/engine/ScriptLanguage.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <map>

namespace vistrel::ScriptLanguage {
namespace {

// Writing systems that name one language well enough to choose a recogniser.
QLocale::Language languageOfLetters(QChar::Script script) {
    switch (script) {
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana: return QLocale::Japanese;
    case QChar::Script_Hangul: return QLocale::Korean;
    case QChar::Script_Cyrillic: return QLocale::Russian;
    case QChar::Script_Greek: return QLocale::Greek;
    case QChar::Script_Arabic: return QLocale::Arabic;
    case QChar::Script_Hebrew: return QLocale::Hebrew;
    case QChar::Script_Thai: return QLocale::Thai;
    case QChar::Script_Devanagari: return QLocale::Hindi;
    default: return QLocale::AnyLanguage;
    }
}

struct CommonWords {
    QLocale::Language language;
    QSet<QString> words;
};

// Short words each language says in nearly every sentence, and the others hardly ever, folded as
// a script's words are (without accents).
const std::array<CommonWords, 7>& commonWords() {
    static const std::array<CommonWords, 7> table{{
        {QLocale::English, {"the", "and", "of", "to", "is", "you", "that", "we", "it", "with", "this", "for", "your",
                            "our", "are", "what", "can", "will"}},
        {QLocale::French, {"le", "la", "les", "et", "des", "est", "une", "du", "pour", "dans", "nous", "vous", "pas",
                           "sur", "avec", "ce", "qui"}},
        {QLocale::German, {"der", "die", "das", "und", "ist", "nicht", "ein", "eine", "mit", "wir", "sie", "ich",
                           "auf", "den", "zu", "es", "sich"}},
        {QLocale::Spanish, {"el", "los", "las", "y", "es", "una", "del", "por", "con", "para", "lo", "como", "pero",
                            "su"}},
        {QLocale::Italian, {"il", "gli", "di", "che", "per", "non", "sono", "della", "questo", "un", "anche", "si"}},
        {QLocale::Portuguese, {"o", "os", "do", "da", "nao", "uma", "em", "com", "sao", "voce", "mais"}},
        {QLocale::Dutch, {"het", "een", "en", "van", "dat", "niet", "met", "wij", "ik", "op", "je", "ook"}},
    }};
    return table;
}

} // namespace

QLocale::Language of(const std::vector<QString>& words) {
    std::map<QLocale::Language, qsizetype> letters;
    qsizetype latin = 0, han = 0, kana = 0;
    for (const QString& word : words)
        for (const char32_t c : word.toUcs4()) {
            if (!QChar::isLetter(c)) continue;
            const QChar::Script script = QChar::script(c);
            if (script == QChar::Script_Latin)
                ++latin;
            else if (script == QChar::Script_Han)
                ++han;
            else if (const QLocale::Language language = languageOfLetters(script); language != QLocale::AnyLanguage) {
                ++letters[language];
                if (language == QLocale::Japanese) ++kana;
            }
        }
    // Japanese mixes Han with kana; Han alone is Chinese.
    if (kana > 0) letters[QLocale::Japanese] += han;
    else if (han > 0) letters[QLocale::Chinese] = han;
    const auto most = std::max_element(letters.begin(), letters.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    if (most != letters.end() && most->second > latin) return most->first;
    if (latin == 0) return QLocale::AnyLanguage;

    // The first in the table wins a tie, and English is first.
    QLocale::Language best = QLocale::English;
    qsizetype bestCount = 0;
    for (const CommonWords& language : commonWords()) {
        const auto count = std::count_if(words.begin(), words.end(),
                                         [&](const QString& word) { return language.words.contains(word); });
        if (count > bestCount) {
            best = language.language;
            bestCount = count;
        }
    }
    return best;
}

QString name(QLocale::Language language) {
    const QString native = QLocale(language).nativeLanguageName();
    return native.isEmpty() ? QLocale::languageToString(language) : native;
}

} // namespace vistrel::ScriptLanguage
