#include "Vistrel/support/LanguageNameText.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace vistrel {

QString languageNameText(const QString& code, const QLocale& in) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale language = icu::Locale::forLanguageTag(code.toStdString(), status);
    if (U_FAILURE(status) || language.isBogus() || !*language.getLanguage()) return code;
    icu::UnicodeString name;
    // The C locale (no language set) names languages in English, as its texts are.
    const QString locale = in.language() == QLocale::C ? QStringLiteral("en") : in.name();
    language.getDisplayName(icu::Locale(locale.toStdString().c_str()), name);
    // ICU answers with the tag's own letters when it has no name for the language.
    if (name.isEmpty() || name == icu::UnicodeString::fromUTF8(language.getLanguage())) return code;
    return QString(reinterpret_cast<const QChar*>(name.getBuffer()), name.length());
}

} // namespace vistrel
