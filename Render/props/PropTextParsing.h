#pragma once

// How prop drawers read numbers and lists out of the text a user typed into a prop.

#include <QString>
#include <QStringList>

#include <optional>
#include <QtGlobal>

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

// A step tracker's "current/total": parts that are no number are skipped; none gives 2 of 3,
// one number n of 3, and two give the first of the second (the total within 1...8). A current
// step below 1 is 0, and none lies past the total.
struct StepProgress {
    qint64 current = 2;
    qint64 total = 3;
    bool operator==(const StepProgress&) const = default;
};
StepProgress stepProgress(const QString& text);

// Where a countdown from the number in `text` (3 when there is none; within 1...99) stands at
// `elapsed` seconds of `duration` (at least 0.1): each number shows for duration / count, the
// last stays to the end, and `fraction` of the current number's time is still left.
struct Countdown {
    qint64 remaining = 1;
    double fraction = 1;
};
Countdown countdown(const QString& text, double elapsed, double duration);

} // namespace vistrel::PropArt
