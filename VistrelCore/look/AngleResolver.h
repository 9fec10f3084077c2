#pragma once

// Turns the look's angle settings and the zooms' own angles into one concrete angle per zoom.
// Variation between zooms is seeded from each zoom's id, so a project renders the same way every
// time. Pure functions.

#include "VistrelCore/look/AnglePosition.h"
#include "VistrelCore/look/AngleSettings.h"
#include "VistrelCore/project/ZoomSegment.h"

#include <QHash>
#include <QUuid>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vistrel {

// The SplitMix64 generator: deterministic and identical on every platform.
struct SplitMix64 {
    std::uint64_t state = 0;
    std::uint64_t next();
};

namespace AngleResolver {

// Zooms without an angle of their own and settings depths below this take ZoomAngle's default depth.
inline constexpr double kMinimumVariedDepth = 0.001;

// hi XOR (lo × golden ratio constant), hi and lo the UUID's two big-endian halves.
std::uint64_t seed(const QUuid& zoomID);

// The positions a varied zoom may take around `base`, shuffled by `seed`: the eight tilted
// positions for a flat base, otherwise the base followed by its neighbours.
std::vector<AnglePosition> candidates(AnglePosition base, std::uint64_t seed);

// The first candidate other than `avoiding`; the first candidate when there is nothing to avoid
// or nothing else.
AnglePosition pick(AnglePosition base, std::uint64_t seed, std::optional<AnglePosition> avoiding);

// The angle of every zoom that gets a tilt, by zoom id. Zooms are taken in start order (equal
// starts keep their order), so a varied zoom never repeats the position of the zoom before it.
QHash<QUuid, ZoomAngle> angles(std::span<const ZoomSegment> zooms, const AngleSettings& settings);

} // namespace AngleResolver

} // namespace vistrel
