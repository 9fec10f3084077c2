#include "VistrelCore/project/ExportFileNames.h"

#include "VistrelCore/support/OutsideText.h"
#include "VistrelCore/support/UnicodeScalars.h"
#include "VistrelCore/support/Utf8Length.h"

#include <algorithm>

namespace vistrel {
namespace {

using OutsideText::isBidiControl;
using OutsideText::isControlOrBreak;

QString trimmedOfSpacesAndDots(const QString& text) {
    auto keep = [](QChar c) { return !c.isSpace() && c != u'.'; };
    const auto first = std::find_if(text.begin(), text.end(), keep);
    const auto last = std::find_if(text.rbegin(), text.rend(), keep).base();
    return first < last ? QString(first, last - first) : QString();
}

QString orFallback(const QString& title) {
    return title.isEmpty() ? QStringLiteral("Vistrel export") : title;
}

} // namespace

QString exportTitle(const QString& title, const QString& name, qsizetype maxBytes) {
    const QString trimmed = title.trimmed();
    const QString base = orFallback(trimmedOfSpacesAndDots(fileNameSafeText(trimmed.isEmpty() ? name : trimmed)));
    return orFallback(prefixWithinUtf8Bytes(base, maxBytes).trimmed());
}

QString fileNameSafeText(const QString& text) {
    QString safe = OutsideText::clean(text);
    for (QChar& c : safe)
        if (c == u'/' || c == u':' || c == u'\\') c = u'-';
    return safe;
}

QString libraryFileTitle(const QString& name) {
    QString title = fileNameSafeText(QString(name).replace(u':', u'.'));
    title = prefixWithinUtf8Bytes(title, ExportFileNames::kMaxTitleBytes).trimmed();
    while (title.startsWith(u'.') || title.startsWith(u' ')) title.remove(0, 1);
    return title;
}

QString fileNameSuffixText(const QString& name) {
    QString suffix;
    suffix.reserve(name.size());
    forEachCodePoint(name, [&](char32_t scalar, QStringView units) {
        if (isBidiControl(scalar))
            return true;
        if (scalar == u':')
            suffix.append(u'x');
        else if (scalar == u'/')
            suffix.append(u'-');
        else if (!isControlOrBreak(scalar))
            suffix.append(units);
        return true;
    });
    return suffix;
}

} // namespace vistrel
