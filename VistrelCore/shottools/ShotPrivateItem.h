#pragma once

#include "VistrelCore/privacy/PIIDetector.h"
#include "VistrelCore/project/NRect.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace vistrel {

// One private item the privacy scan found on a shot. Lists of them are cached on disk, so the
// JSON form is a file format.
struct ShotPrivateItem {
    PIIDetector::Kind kind = PIIDetector::Kind::email;
    QString text;
    NRect rect;

    // The text as shown to the user, without revealing it.
    QString maskedText() const;

    bool operator==(const ShotPrivateItem&) const = default;

    // Every key is required and the kind must be known; unknown keys are ignored.
    static std::optional<ShotPrivateItem> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel
