#pragma once

#include "VistrelCore/project/NRect.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace vistrel {

// The user-interface element under the pointer at a click, as far as it could be read.
struct UIElementInfo {
    // Accessibility role, such as "AXTextField".
    std::optional<QString> role;
    std::optional<QString> subrole;
    // Visible or accessible title.
    std::optional<QString> label;
    // Application that owns the element.
    std::optional<QString> appName;
    // In fractions of the captured area, origin at the top-left corner.
    std::optional<NRect> frame;

    // True for the roles that take typed text.
    bool isTextInput() const;

    bool operator==(const UIElementInfo&) const = default;

    // A missing or null key reads as absent; a present key of the wrong type fails the element.
    static std::optional<UIElementInfo> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel
