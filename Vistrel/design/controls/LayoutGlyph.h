#pragma once

// A 36 × 24 point drawing of a screen-and-camera layout for layout choices: a frame with the
// screen block, the camera dot over its lower trailing corner, the camera alone, or the camera
// strip beside (or above) the screen. Decoration only.

#include "VistrelCore/project/LayoutSegment.h"

#include <QWidget>

namespace vistrel {

class LayoutGlyph : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize{36, 24};

    LayoutGlyph(LayoutSegment::Layout layout, bool cameraFirst = false, bool vertical = false,
                QWidget* parent = nullptr);

    void setGlyph(LayoutSegment::Layout layout, bool cameraFirst, bool vertical);

    struct Blocks {
        QRectF screen; // empty when the layout shows no screen
        QRectF camera; // the dot, strip or figure's box
    };
    // Where the blocks go in a glyph at the origin, for a left-to-right layout.
    static Blocks blocks(LayoutSegment::Layout layout, bool cameraFirst, bool vertical);

    QSize sizeHint() const override { return kSize; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LayoutSegment::Layout layout_;
    bool cameraFirst_;
    bool vertical_;
};

} // namespace vistrel
