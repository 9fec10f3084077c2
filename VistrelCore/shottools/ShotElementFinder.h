#pragma once

#include "VistrelCore/project/NRect.h"
#include "VistrelCore/shottools/ShotTextLine.h"

#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

struct Shot;

// Finds named things in the text read on a shot.
namespace ShotElementFinder {

struct Found {
    QString label;
    NRect rect;
    bool operator==(const Found&) const = default;
};

// The line that best stands for the target among those centred inside `area` (edges count):
// exact word matches first, then the shortest line holding every target word.
std::optional<Found> find(const QString& target, const std::vector<ShotTextLine>& lines, const NRect& area);
// The box of the line's words that share a significant word with the target.
std::optional<NRect> wordRect(const QString& target, const ShotTextLine& line);
// The smallest rectangle around all of them; all zeros for none.
NRect bounds(const std::vector<NRect>& rects);
// One box per line (centred in `area`) on which the text reads, in line order: the words that
// spell it when the line has them, else the whole line. Not merged.
std::vector<NRect> places(const QString& text, const std::vector<ShotTextLine>& lines, const NRect& area);
// Whether the point lies in the rectangle, edges included.
bool contains(const NRect& area, const NPoint& point);
// Whether a blur or pixelate mark of the shot covers the rectangle (0.002 of slack per side).
bool isBlurred(const NRect& rect, const Shot& shot);

} // namespace ShotElementFinder

} // namespace vistrel
