#pragma once

// A shot carried out of our windows to another program: its finished picture (the original until
// one is drawn) as PNG bytes for programs that take images, and that picture's file for file
// managers and uploads. The capsule's pictures and the Hub's shot cards drag shots out this way.

#include "VistrelCore/shots/ShotPackage.h"

#include <QImage>
#include <QPoint>

class QMimeData;
class QWidget;

namespace vistrel {

class ShotDragOut {
public:
    // The file a dragged shot hands out: its finished picture, else its original.
    static QString file(const ShotPackage& package);
    // What the drag carries; none when the file cannot be read. The caller owns it.
    static QMimeData* data(const ShotPackage& package);
    // Whether a press at `pressed` has moved far enough, to `now`, to become a drag.
    static bool startsDrag(QPoint pressed, QPoint now);
    // Carries the shot out of `source` under `thumbnail` (scaled down), until it is dropped or
    // the drag is given up; false at once when there is nothing to carry.
    static bool run(QWidget* source, const ShotPackage& package, const QImage& thumbnail);
};

} // namespace vistrel
