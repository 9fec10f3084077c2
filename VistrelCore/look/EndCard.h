#pragma once

#include "VistrelCore/support/ClosedRange.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace vistrel {

// The card that closes the video.
struct EndCard {
    static constexpr ClosedRange durationRange{1, 15}; // seconds
    static constexpr qsizetype kMaxTextLength = 300;   // headline and subline, in characters
    static constexpr qsizetype kMaxHandleLength = 200; // characters

    // Shown for an empty headline, and the placeholder of the headline field.
    static QString defaultHeadline() { return QStringLiteral("Thanks for watching"); }

    bool enabled = false;
    QString headline;
    QString subline;
    QString handle; // a web address or social-media handle
    bool showLogo = true;
    double duration = 4.0; // seconds

    bool operator==(const EndCard&) const = default;

    // Fails only when `value` is not an object; texts are cut to their longest lengths and the
    // duration is clamped into durationRange.
    static std::optional<EndCard> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel
