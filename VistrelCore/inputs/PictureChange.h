#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace vistrel {

// A moment at which the recorded picture was changing with no click, key or scroll near it (a
// video playing, a progress bar): read from the screen video once the take is saved.
struct PictureChange {
    // How far apart the pictures compared are, in seconds.
    static constexpr double lookStep = 0.25;

    // Seconds on the take's recording clock: the picture differed from the one a look step earlier.
    double t = 0;

    bool operator==(const PictureChange&) const = default;

    // Only a finite "t" is required.
    static std::optional<PictureChange> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel
