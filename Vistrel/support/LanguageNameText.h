#pragma once

#include <QLocale>
#include <QString>

namespace vistrel {

// A language's name in the language of `in` ("zh-Hant" reads 中国語 (繁体字) in Japanese,
// "Chinese (Traditional)" in English), from ICU's locale names; `code` is a BCP 47 tag ("pt-BR",
// "zh-Hans"). The code itself when ICU knows no name for it.
QString languageNameText(const QString& code, const QLocale& in = QLocale());

} // namespace vistrel
