#pragma once

#include <QString>

namespace vistrel {

// A short duration for messages: "1 min 5 s" from a minute up (seconds truncated), "12 s" from
// ten seconds (rounded), "4.2 s" below. Not a number counts as 0.
QString durationLabel(double seconds);

// Seconds as the locale writes the figure, with the language's unit and no line break inside:
// "0.35 s", "0.35 秒".
QString secondsText(double seconds);

} // namespace vistrel
