#include "Vistrel/support/ListText.h"

#include <unicode/listformatter.h>
#include <unicode/unistr.h>

#include <memory>
#include <vector>

namespace vistrel {

QString conjunctionList(const QStringList& parts, const QLocale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::ListFormatter> formatter(icu::ListFormatter::createInstance(
        icu::Locale(locale.name().toUtf8().constData()), ULISTFMT_TYPE_AND, ULISTFMT_WIDTH_WIDE, status));
    if (U_FAILURE(status) || !formatter) return parts.join(QStringLiteral(", "));
    std::vector<icu::UnicodeString> items;
    items.reserve(static_cast<std::size_t>(parts.size()));
    for (const QString& part : parts)
        items.emplace_back(reinterpret_cast<const char16_t*>(part.utf16()), static_cast<int32_t>(part.size()));
    icu::UnicodeString joined;
    formatter->format(items.data(), static_cast<int32_t>(items.size()), joined, status);
    if (U_FAILURE(status)) return parts.join(QStringLiteral(", "));
    return QString(reinterpret_cast<const QChar*>(joined.getBuffer()), joined.length());
}

} // namespace vistrel
