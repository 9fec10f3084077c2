#pragma once

#include "VistrelCore/look/AspectRatio.h"
#include "VistrelCore/look/CameraStyle.h"
#include "VistrelCore/project/LayoutSegment.h"
#include "VistrelCore/project/NPoint.h"
#include "VistrelCore/project/NRect.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>

namespace vistrel {

struct Look;

// Where the camera bubble sits in one output version: the placement fields of CameraStyle,
// with the same meanings, defaults and ranges. Known to the code as OutputVersion::Camera; it
// is declared at namespace level so CameraStyle can take it without including this file.
struct OutputVersionCamera {
    CameraStyle::Anchor anchor = CameraStyle::Anchor::bottomRight;
    std::optional<NPoint> customCenter;
    double size = 0.22;
    CameraStyle::Shape shape = CameraStyle::Shape::circle;
    LayoutSegment::Layout defaultLayout = LayoutSegment::Layout::pictureInPicture;
    double splitRatio = 0.4;
    bool splitCameraFirst = false;
    std::optional<double> roundness;
    double margin = 0.035;

    OutputVersionCamera() = default;
    // The placement fields of `style`.
    explicit OutputVersionCamera(const CameraStyle& style);

    bool operator==(const OutputVersionCamera&) const = default;

    // Fails only when the value is not an object.
    static std::optional<OutputVersionCamera> fromJson(const QJsonValue& value);
    // All nine keys; "customCenter" and "roundness" only when set.
    QJsonObject toJson() const;
};

// One output format of a project: its framing under an id and an optional name. Everything
// else of the look is shared by all versions.
struct OutputVersion {
    using Camera = OutputVersionCamera;

    QUuid id = newId();
    std::optional<QString> name; // never empty or blank
    AspectRatio aspect = AspectRatio::r16x9;
    NRect crop = NRect::unit;
    double padding = 0.07; // 0...0.45
    bool edgeToEdge = false;
    Camera camera;

    OutputVersion() = default;
    // The framing of `look` under the given id and name.
    OutputVersion(const QUuid& id, const std::optional<QString>& name, const Look& look);

    // The name, else the aspect's label.
    QString displayName() const;
    // The aspect's label with ":" as "x", for file names.
    QString aspectFileLabel() const;

    // A new unnamed version for `target`, its camera placement moved to suit a change between
    // portrait and landscape or square.
    OutputVersion derived(AspectRatio target) const;

    bool operator==(const OutputVersion&) const = default;

    // Fails only when the value is not an object; every field falls back on its own.
    static std::optional<OutputVersion> fromJson(const QJsonValue& value);
    // "name" only when present, "edgeToEdge" only when true; every other key always.
    QJsonObject toJson() const;
};

size_t qHash(const OutputVersionCamera& camera, size_t seed = 0);
size_t qHash(const OutputVersion& version, size_t seed = 0);

} // namespace vistrel
