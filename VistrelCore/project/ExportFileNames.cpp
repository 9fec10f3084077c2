#include "VistrelCore/project/ExportFileNames.h"

#include "VistrelCore/support/UnicodeScalars.h"

namespace vistrel {
namespace {

// Control characters in the Unicode sense (Cc, which holds the ASCII line breaks), and the
// line and paragraph separators. Format characters stay: joiners hold emoji sequences together.
bool isControlOrBreak(char32_t scalar) {
    const auto category = QChar::category(scalar);
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

} // namespace

QString fileNameSafeText(const QString& text) {
    QString safe;
    safe.reserve(text.size());
    forEachCodePoint(text, [&](char32_t scalar, QStringView units) {
        if (scalar == u'/' || scalar == u':' || scalar == u'\\')
            safe.append(u'-');
        else if (isControlOrBreak(scalar))
            safe.append(u' ');
        else
            safe.append(units);
        return true;
    });
    return safe;
}

QString fileNameSuffixText(const QString& name) {
    QString suffix;
    suffix.reserve(name.size());
    forEachCodePoint(name, [&](char32_t scalar, QStringView units) {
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
