#pragma once

#include <QJsonObject>
#include <QRectF>
#include <QString>
#include <QUuid>

#include <optional>

namespace vistrel {

// One shot floating on screen, as the pins file keeps it.
struct ShotPin {
    static constexpr double kMinOpacity = 0.15;

    QUuid shotID;
    QString path;                // the package folder where the shot was last found
    std::optional<QRectF> frame; // the panel's frame in global points; none until placed
    double opacity = 1;          // kMinOpacity to 1
    bool clickThrough = false;   // clicks go to the window below

    // A finite value in kMinOpacity…1; anything else is 1.
    static double clampedOpacity(double value);
    // Nothing without a shot id or a path; a frame, opacity or flag of another shape reads as
    // its default.
    static std::optional<ShotPin> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    bool operator==(const ShotPin&) const = default;
};

} // namespace vistrel
