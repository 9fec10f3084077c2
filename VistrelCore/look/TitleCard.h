#pragma once

#include "VistrelCore/support/ClosedRange.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace vistrel {

// The card that opens the video.
struct TitleCard {
    static constexpr ClosedRange durationRange{1, 10}; // seconds
    static constexpr qsizetype kMaxTextLength = 300;   // characters

    bool enabled = false;
    QString text; // the title line
    QString subtitle;
    double duration = 3.0; // seconds

    bool operator==(const TitleCard&) const = default;

    // Fails only when `value` is not an object; texts are cut to kMaxTextLength characters and
    // the duration is clamped into durationRange.
    static std::optional<TitleCard> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel
