#pragma once

#include "VistrelCore/look/CardStyles.h"
#include "VistrelCore/support/ClosedRange.h"

#include <QJsonObject>

#include <optional>

namespace vistrel {

// The settings shared by all chapter cards; their texts are the project's chapter titles.
struct ChapterCards {
    static constexpr ClosedRange durationRange{1, 8}; // seconds

    bool enabled = false;
    ChapterCardMode mode = ChapterCardMode::overlay;
    double duration = 2.5; // seconds

    bool operator==(const ChapterCards&) const = default;

    // Fails only when `value` is not an object; the duration is clamped into durationRange.
    static std::optional<ChapterCards> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel
