#pragma once

#include "VistrelCore/look/AspectRatio.h"
#include "VistrelCore/look/CameraStyle.h"
#include "VistrelCore/project/LayoutSegment.h"

#include <QString>

#include <vector>

namespace vistrel {

struct Look;

// A ready-made combination of output format, camera layout and camera bubble. Built in, never
// stored; the built-in recording presets are made from these.
struct LayoutTemplate {
    QString id; // lower case with hyphens
    QString name;
    QString summary;
    AspectRatio aspect = AspectRatio::r16x9;
    LayoutSegment::Layout layout = LayoutSegment::Layout::pictureInPicture;
    CameraStyle::Shape shape = CameraStyle::Shape::circle;
    CameraStyle::Anchor anchor = CameraStyle::Anchor::bottomRight;
    double size = 0.22;
    double splitRatio = 0.4;
    bool splitCameraFirst = false;
    double cameraIntro = 0; // seconds of camera-only opening

    bool operator==(const LayoutTemplate&) const = default;

    // The seven templates, in the order the layout panel lists them; built once.
    static const std::vector<LayoutTemplate>& builtIn();
    static const LayoutTemplate* builtIn(const QString& id);

    // Sets the look's aspect and the camera's placement and layout from the template; the
    // camera's styling (margin, mirror, border, background, roundness) and the rest of the look
    // stay. A custom bubble position is cleared so the bubble returns to the template's anchor.
    void applyTo(Look& look) const;
};

} // namespace vistrel
