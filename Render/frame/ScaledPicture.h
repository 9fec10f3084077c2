#pragma once

// Places a picture scaled onto a frame inside a rounded rectangle, the screen layer's most
// frequent drawing: one pass of bilinear sampling (edges held at the picture's border), exact
// antialiased corner coverage and source-over compositing. It runs on the caller's thread only
// and touches only the pixels the rectangle covers, which makes it several times cheaper than a
// smooth, path-clipped QPainter::drawImage of the same picture.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <cstdint>
#include <vector>

namespace vistrel {

struct RoundedTarget {
    QRectF rect;             // image coordinates of the frame's canvas, y down
    double radius = 0;       // capped at half the shorter side
    bool roundTop = true;    // the top corners are rounded
    bool roundBottom = true; // the bottom corners are rounded
};

// Forgets the reduced pictures kept for the frames drawn together that show them.
void forgetReducedPictures();

// The power of two by which drawScaledPicture reduces the part `crop` of a picture of
// `pictureSize` drawn onto `target` before sampling it: a picture that arrives reduced by as
// much is drawn from its own pixels.
int scaledPictureReduction(const QRect& crop, QSize pictureSize, const QRectF& target);

// Draws the part `crop` of `picture` stretched onto `target` over `frame`, whose pixel (0, 0)
// lies at `frameOrigin` of the canvas. Nothing is drawn for an empty crop or target.
void drawScaledPicture(QImage& frame, QPoint frameOrigin, const QImage& picture, const QRect& crop,
                       const RoundedTarget& target);

// The sampling and coverage drawScaledPicture works out, for the drawings that follow it.
namespace scaled_picture_detail {

// For each destination pixel along one axis: the two source pixels it reads and the weight of
// the second, in 256ths. Samples beyond the crop hold its border pixels.
struct Taps {
    std::vector<int> first;
    std::vector<int> second;
    std::vector<uint32_t> weight;
};

// `sampleStart` is where the target's start edge falls in the source (pixel edges at integers),
// `scale` source pixels per destination pixel; samples are clamped to [clampStart, clampEnd).
Taps taps(int destinationStart, int count, double targetStart, double scale, double sampleStart,
          int clampStart, int clampEnd);

// Share 0...255 of the pixel [p, p + 1] that lies in [lo, hi].
uint32_t coverage(double p, double lo, double hi);

// The coverage of the `count` pixels of row `y` from column `left` by the rounded rectangle
// `inFrame` (frame coordinates; corners as `target` rounds them, `radius` already capped),
// given each column's coverage.
void rowCoverage(const QRectF& inFrame, const RoundedTarget& target, double radius, int y, int left,
                 const uint32_t* columnCover, uint32_t* cover, std::size_t count);

} // namespace scaled_picture_detail

} // namespace vistrel
