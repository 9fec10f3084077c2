#pragma once

// How prop drawers read numbers and lists out of the text a user typed into a prop.

#include <QString>
#include <QStringList>

#include <optional>

namespace vistrel::PropArt {

// The text without spaces and tabs (any horizontal white space) at either end.
QString trimmedHorizontally(const QString& text);

// A decimal integer: an optional "+" or "-", then ASCII digits and nothing else; nothing when
// the text is not one or does not fit 64 bits.
std::optional<qint64> integerValue(const QString& text);

// A percentage from the digits and points of a text, all else ignored ("40%" and "-5" give 40
// and 5), clamped to 0...100; nothing when no number remains or it does not read (two points).
std::optional<double> percentValue(const QString& text);

// The text split at "\n", each line trimmed horizontally, the empty ones dropped.
QStringList nonEmptyLines(const QString& text);

} // namespace vistrel::PropArt
