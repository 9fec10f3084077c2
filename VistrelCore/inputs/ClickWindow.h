#pragma once

#include "VistrelCore/project/NRect.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace vistrel {

// The application window on top under a press (menus and lists passed over), as the display
// server names it: what a take that shows a whole screen or an area was about at that moment.
struct ClickWindow {
    std::optional<QString> title;
    // The application as its window names it (the window's class).
    std::optional<QString> appName;
    // In fractions of the captured area, origin at the top-left corner.
    std::optional<NRect> frame;

    bool operator==(const ClickWindow&) const = default;

    // A missing key reads as absent; a key of the wrong type fails the window.
    static std::optional<ClickWindow> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel
