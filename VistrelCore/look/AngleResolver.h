#pragma once

// Turns the look's angle settings and the zooms' own angles into one concrete angle per zoom.
// Varied positions come from a generator seeded by each zoom's id, so a project resolves the
// same way on every render.

#include "VistrelCore/look/AnglePosition.h"
#include "VistrelCore/look/AngleSettings.h"
#include "VistrelCore/look/ZoomAngle.h"
#include "VistrelCore/project/ZoomSegment.h"

#include <QHash>
#include <QUuid>

#include <cstdint>
#include <optional>
#include <vector>

namespace vistrel::AngleResolver {

// The seed of a zoom: its 16 bytes as two big-endian halves, hi XOR (lo × 0x9E3779B97F4A7C15).
std::uint64_t seed(const QUuid& zoomID);

// The positions a varied zoom around `base` may take, shuffled by `seed`: the base and its
// neighbours, or the eight tilted positions around `flat`.
std::vector<AnglePosition> candidates(AnglePosition base, std::uint64_t seed);

// The first candidate that differs from `avoiding`; the first candidate when nothing is avoided
// or nothing differs.
AnglePosition pick(AnglePosition base, std::uint64_t seed, std::optional<AnglePosition> avoiding);

// The angle of every zoom that gets a tilt, by zoom id. Zooms are taken in order of start, and
// a varied zoom never repeats the position of the zoom before it when it has a choice.
QHash<QUuid, ZoomAngle> angles(const std::vector<ZoomSegment>& zooms, const AngleSettings& settings);

// `zooms` ordered by start; equal starts keep their order.
std::vector<const ZoomSegment*> byStart(const std::vector<ZoomSegment>& zooms);

} // namespace vistrel::AngleResolver
