#pragma once

// Where a take's picture lay on the screen over its course, in global pixels: a display or an
// area stays put; a window take's area follows the window each time it moves. Input positions are
// turned into fractions of the area in force at the moment they happened.
//
// A plain value; not thread-safe.

#include <QRectF>

#include <utility>
#include <vector>

namespace vistrel {

class CaptureAreas {
public:
    CaptureAreas() = default;
    explicit CaptureAreas(const QRectF& start) : start_(start) {}

    // From host time `hostSeconds` (CLOCK_MONOTONIC seconds) on, the picture lies at `area`.
    // Moves arrive in time order; one to where the area already is adds nothing.
    void moveTo(double hostSeconds, const QRectF& area);
    // The area in force at `hostSeconds`: the latest move at or before it, else the first area.
    QRectF at(double hostSeconds) const;

private:
    QRectF start_;
    std::vector<std::pair<double, QRectF>> moves_;
};

} // namespace vistrel
