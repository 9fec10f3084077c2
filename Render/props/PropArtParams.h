#pragma once

#include "Render/frame/ArtKey.h"
#include "VistrelCore/project/RGBAColor.h"

#include <QString>

namespace vistrel::PropArt {

// Everything one drawing of a prop's art depends on. Lengths are pixels of the art.
struct Params {
    QString id;        // the prop kind id
    double width = 0;  // of the art rectangle
    double height = 0;
    RGBAColor color = RGBAColor::white;
    QString text;      // as the user typed it
    double drawn = 1;  // draw-on progress of the strokes, 0...1
    double typed = 1;  // typing progress of the text, 0...1
    double elapsed = 0; // seconds since the prop appeared
    double duration = 0; // seconds the prop stays
    double line = 1;   // base stroke width; the drawers derive widths, radii and margins from it
    bool preview = false; // drawn for a gallery tile rather than over a recording

    bool operator==(const Params&) const = default;

    // The text form of the cache key: the drawing's inputs joined by "|", with the sizes
    // rounded to whole pixels, the reveal fractions to 1/60, the line width to a quarter pixel
    // and only the time inputs that the kind's art shows.
    QString cacheKey() const;
    // The part of the key that moves with time; empty for kinds whose art does not.
    QString timeKey() const;
    // The key under which the art is cached. The free texts (id and text) stand in fields of
    // their own beside the text key, so a "|" typed into a prop cannot make two drawings share
    // one entry.
    ArtKey artKey() const;
};

} // namespace vistrel::PropArt
