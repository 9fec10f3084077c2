#pragma once

#include "Render/frame/CaptionArtwork.h"
#include "VistrelCore/engine/CameraState.h"
#include "VistrelCore/project/LayoutSegment.h"
#include "VistrelCore/project/NPoint.h"

#include <QString>

#include <optional>

namespace vistrel {

// Everything that changes from frame to frame in a frame drawn without transitions, cards,
// fades, tilts, masks, annotations or click effects: the camera now and where the motion blur
// looks back to, the cursor, the caption, the key overlay and the logo's fade. Two such frames
// with equal descriptions, drawn from the same screen picture, are the same bytes
// (FrameRenderer::description).
struct FrameDescription {
    // What the cursor pass draws from; all default while the cursor is hidden.
    struct Cursor {
        double opacity = 0;
        std::optional<NPoint> position;
        std::optional<NPoint> before; // the smoothed position the smear looks back to
        double press = 1;
        int shapeID = 0;
        bool operator==(const Cursor&) const = default;
    };
    struct KeyOverlay {
        QString text;
        double alpha = 0;
        bool operator==(const KeyOverlay&) const = default;
    };

    LayoutSegment::Layout layout = LayoutSegment::Layout::screenOnly;
    CameraState camera;
    CameraState cameraBefore;
    Cursor cursor;
    std::optional<CaptionArtwork::Request> caption;
    std::optional<KeyOverlay> key;
    double logoAlpha = 0;

    bool operator==(const FrameDescription&) const = default;
};

} // namespace vistrel
