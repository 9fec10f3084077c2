#pragma once

#include "VistrelCore/project/NPoint.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace vistrel {

// One key press. Typed characters are never kept: plain typing is only the fact that it
// happened; shortcuts carry their display text.
struct KeyEvent {
    // Seconds on the take's recording clock.
    double t = 0;
    bool isTyping = false;
    // Display text of a command or control shortcut (modifier symbols and key), shown as is.
    std::optional<QString> shortcut;
    // Where the typed text went, in fractions of the captured area: the centre of the focused
    // element's caret (or of the element when it shows none), read as the typing began and every
    // half second while it went on; absent where the desktop could not say.
    std::optional<NPoint> textFocus;
    // The entry of an open list that this key (Return or Space) chose, named as a click on it
    // would be; absent for every other key and where the desktop could not say.
    std::optional<QString> choice;

    bool operator==(const KeyEvent&) const = default;

    // Only a finite "t" is required.
    static std::optional<KeyEvent> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel
