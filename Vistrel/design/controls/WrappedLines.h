#pragma once

// Lays a text out in lines of a width, as the language breaks them (QTextLayout follows the
// Unicode line-breaking rules: between words, or between the characters of Japanese and Chinese).
// Those languages may break before any character, so a paragraph could end on a line of one or
// two ("くださ" / "い。"); the line before then hands it its last characters.

#include <QString>

class QTextLayout;

namespace vistrel::WrappedLines {

// Lays `layout` out in lines of `width`, `lineSpacing` apart, and answers their height, or -1
// when the text has no lines.
double layOut(QTextLayout& layout, double width, double lineSpacing = 0);

} // namespace vistrel::WrappedLines
