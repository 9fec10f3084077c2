#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

#include <span>

// The first guess of where a person sits in a camera picture, from their face alone: the face
// itself and a head, neck and shoulders drawn around it in a webcam's head-and-shoulders framing
// are likely the person, a band around that likely not, and everything farther away is certainly
// background. The person is never far from what the face says, so a cut from this guess cannot
// wander off to a person-coloured wall.
namespace vistrel::PersonGuess {

// The guess for a picture of `size` pixels whose face box is `face` (pixels, y down), as a
// Grayscale8 image of ForegroundSegmenter::Guess levels. `previous`, when not empty, is the
// person mask of the picture before (0...1, one value a pixel, row by row): what it had as
// background inside the drawn shape is likely background now.
QImage make(QSize size, const QRectF& face, std::span<const float> previous = {});

} // namespace vistrel::PersonGuess
