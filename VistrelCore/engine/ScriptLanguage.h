#pragma once

// The language a script is written in, for choosing the recogniser that follows it: by the
// letters of its words first (kana is Japanese, Han without kana Chinese, Hangul Korean...), and
// for words in Latin letters by which of a few languages' commonest short words they use most,
// English when they use none. AnyLanguage for words without letters.

#include <QLocale>
#include <QString>

#include <vector>

namespace vistrel::ScriptLanguage {

// `words` as a PromptScript normalises them (lower case, one per word or spaceless piece).
QLocale::Language of(const std::vector<QString>& words);

// The language's name as its speakers write it ("English", "français", "日本語").
QString name(QLocale::Language language);

} // namespace vistrel::ScriptLanguage
