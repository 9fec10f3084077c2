#pragma once

// A miniature of a look, drawn with shapes only (fast enough for dozens of tiles, never a real
// frame): the background, the screen as a small 16:10 window (plain, laptop or browser) inside
// its padding, and the camera bubble where the look's layout puts it. The picture keeps the
// look's aspect and is centred in the space it is given. Decoration: the widget is hidden from
// assistive technologies.

#include "VistrelCore/look/Look.h"

#include <QRectF>
#include <QWidget>

#include <optional>

class QPainter;

namespace vistrel {

class PresetThumbnail : public QWidget {
    Q_OBJECT
public:
    // Where the parts go in a picture offered `space`, top-left origin.
    struct Geometry {
        QRectF picture;               // the look's aspect, as large as fits, centred
        QRectF window;                // the screen window (without a laptop's bezel and base)
        double windowRadius = 0;      // 0 when edge to edge
        bool blackBackground = false; // edge to edge: no background shows
        DeviceFrame frame = DeviceFrame::none;
        std::optional<QRectF> camera;
        double cameraRadius = 0; // points
    };

    static Geometry geometry(const Look& look, bool hasCamera, const QRectF& space);
    static void paint(QPainter& painter, const QRectF& space, const Look& look, bool hasCamera, const QWidget* themed);

    PresetThumbnail(const Look& look, bool hasCamera, QWidget* parent = nullptr);
    void setLook(const Look& look, bool hasCamera);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
    bool hasCamera_;
};

} // namespace vistrel
