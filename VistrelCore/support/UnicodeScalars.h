#pragma once

// Walking a text by Unicode code points. A surrogate without its partner is passed on as its
// own code unit, so category tests see Other_Surrogate rather than a replacement character.

#include <QString>

namespace vistrel {

// Calls `visit(char32_t codePoint, QStringView units)` for each code point, in order; `visit`
// returns false to stop the walk.
template <typename Visitor>
void forEachCodePoint(QStringView text, Visitor&& visit) {
    for (qsizetype i = 0; i < text.size();) {
        const QChar unit = text[i];
        qsizetype length = 1;
        char32_t codePoint = unit.unicode();
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(unit, text[i + 1]);
            length = 2;
        }
        if (!visit(codePoint, text.sliced(i, length))) return;
        i += length;
    }
}

} // namespace vistrel
