#pragma once

// How a teleprompter script's markup is drawn while it is edited: text between pairs of "**" in
// bold (the shortest span, across line breaks), text between pairs of "==" on the highlight
// colour, a bracketed cue on one line at half strength, and every "**" and "==" sign faint.

#include <QString>

#include <vector>

namespace vistrel::ScriptMarkup {

struct Style {
    bool bold = false;
    bool highlight = false;
    double textAlpha = 1.0; // of the text colour
    bool operator==(const Style&) const = default;
};

struct Run {
    qsizetype start = 0; // UTF-16 index
    qsizetype length = 0;
    Style style;
    bool operator==(const Run&) const = default;
};

constexpr double kCueAlpha = 0.5;
constexpr double kSignAlpha = 0.35;
constexpr double kHighlightAlpha = 0.35;

// The styled stretches of `text`, in order; plain text gets no run.
std::vector<Run> runs(const QString& text);

} // namespace vistrel::ScriptMarkup
