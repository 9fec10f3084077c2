#pragma once

#include "VistrelCore/look/AspectRatio.h"
#include "VistrelCore/look/CameraStyle.h"
#include "VistrelCore/project/LayoutSegment.h"

#include <QHashFunctions>
#include <QString>

#include <vector>

namespace vistrel {

class Project;
struct Look;

// A ready-made combination of output format, camera layout and camera bubble for a kind of
// video. Built in, never stored; the built-in recording presets are made from these.
struct LayoutTemplate {
    QString id; // stable, lower case with hyphens
    QString name;
    QString summary; // the format, a middle dot, then the arrangement
    AspectRatio aspect = AspectRatio::r16x9;
    LayoutSegment::Layout layout = LayoutSegment::Layout::pictureInPicture; // outside layout segments
    CameraStyle::Shape shape = CameraStyle::Shape::circle;
    CameraStyle::Anchor anchor = CameraStyle::Anchor::bottomRight;
    double size = 0.22;            // of the bubble, a fraction of the frame
    double splitRatio = 0.4;       // the camera's share side by side
    bool splitCameraFirst = false; // camera above (portrait) or left (otherwise) side by side
    double cameraIntro = 0;        // seconds of camera-only opening; 0 for none

    // The seven built-in templates, in the order the layout panel lists them.
    static const std::vector<LayoutTemplate>& builtIn();
    static const LayoutTemplate* builtIn(const QString& id);

    // Sets the look's aspect and the camera's placement and layout from the template; the
    // camera's styling (margin, mirror, border, background, roundness) and the rest of the look
    // stay. A custom bubble position is cleared so the bubble returns to the template's anchor.
    void applyTo(Look& look) const;

    // True when the project's look already shows this template. Size, split ratio, camera
    // visibility, the intro and layout segments are not compared, so several may match.
    bool matches(const Project& project) const;

    bool operator==(const LayoutTemplate&) const = default;
};

size_t qHash(const LayoutTemplate& layoutTemplate, size_t seed = 0);

} // namespace vistrel
