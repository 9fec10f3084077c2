#pragma once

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


    bool operator==(const KeyEvent&) const = default;

    // Only a finite "t" is required.
    static std::optional<KeyEvent> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel
