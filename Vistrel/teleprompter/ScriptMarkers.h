#pragma once

// The emphasis commands of the script editor as text edits: wrapping or unwrapping a selection
// (or the word at the caret) in "**" or "==", and removing every marker inside a selection.

#include <QString>

#include <optional>

namespace vistrel::ScriptMarkers {

struct Edit {
    qsizetype from = 0; // the replaced range
    qsizetype to = 0;
    QString replacement;
    qsizetype selectionStart = 0; // the selection after the edit
    qsizetype selectionEnd = 0;
    bool operator==(const Edit&) const = default;
};

// Unwraps a selection that begins and ends with `marker`, or one the marker surrounds, else wraps
// it. An empty selection takes the word around the caret when it has a letter; an empty range
// gets the caret between the new markers.
Edit toggle(const QString& text, qsizetype selectionStart, qsizetype selectionEnd, const QString& marker);
// The selection with every "**" and "==" removed; none for an empty selection.
std::optional<Edit> clear(const QString& text, qsizetype selectionStart, qsizetype selectionEnd);

} // namespace vistrel::ScriptMarkers
