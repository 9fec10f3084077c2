#pragma once

#include "VistrelCore/inputs/ClickWindow.h"
#include "VistrelCore/inputs/MouseButton.h"
#include "VistrelCore/inputs/UIElementInfo.h"
#include "VistrelCore/project/NPoint.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace vistrel {

// One mouse-button press, with the element under the pointer when it could be read.
struct ClickEvent {
    static constexpr int kMaxClickCount = 100;

    // Seconds on the take's recording clock.
    double t = 0;
    // Position of the press in fractions of the captured area.
    double x = 0.5;
    double y = 0.5;
    MouseButton button = MouseButton::left;
    // 1 for a single click, 2 for a double click and so on, within 1...kMaxClickCount.
    int clickCount = 1;
    std::optional<UIElementInfo> element;
    // Whether the recorded picture changed within a second of the press; absent where it was not
    // read. A press that changed nothing (a click to focus a window) is no moment to zoom on.
    std::optional<bool> screenChanged;
    // The application window on top under the press, where it could be read.
    std::optional<ClickWindow> window;

    NPoint point() const { return {x, y}; }

    bool operator==(const ClickEvent&) const = default;

    // Only a finite "t" is required; every other key falls back to its default, and an unreadable
    // element or window leaves the click without one.
    static std::optional<ClickEvent> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel
