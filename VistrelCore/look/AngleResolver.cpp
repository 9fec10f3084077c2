#include "VistrelCore/look/AngleResolver.h"

#include "VistrelCore/support/NumericOrder.h"
#include "VistrelCore/support/SplitMix64.h"

#include <QByteArray>

#include <algorithm>
#include <utility>

namespace vistrel::AngleResolver {
namespace {

std::uint64_t bigEndian(const QByteArray& bytes, int offset) {
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

} // namespace

std::uint64_t seed(const QUuid& zoomID) {
    const QByteArray bytes = zoomID.toRfc4122();
    return bigEndian(bytes, 0) ^ (bigEndian(bytes, 8) * 0x9E3779B97F4A7C15ULL);
}

std::vector<AnglePosition> candidates(AnglePosition base, std::uint64_t seed) {
    std::vector<AnglePosition> list;
    if (AnglePositions::isFlat(base)) {
        list = AnglePositions::neighbours(base);
    } else {
        list.push_back(base);
        for (const AnglePosition neighbour : AnglePositions::neighbours(base))
            list.push_back(neighbour);
    }
    const auto k = static_cast<std::uint64_t>(base) + 1;
    SplitMix64 generator{seed ^ (k * 0xBF58476D1CE4E5B9ULL)};
    for (std::size_t n = list.size(); n >= 2; --n) {
        const std::size_t j = static_cast<std::size_t>(generator.next() % n);
        if (j != n - 1) std::swap(list[n - 1], list[j]);
    }
    return list;
}

AnglePosition pick(AnglePosition base, std::uint64_t seed, std::optional<AnglePosition> avoiding) {
    const std::vector<AnglePosition> list = candidates(base, seed);
    if (avoiding) {
        const auto other =
            std::find_if(list.begin(), list.end(), [&](AnglePosition p) { return p != *avoiding; });
        if (other != list.end()) return *other;
    }
    return list.front();
}

std::vector<const ZoomSegment*> byStart(const std::vector<ZoomSegment>& zooms) {
    std::vector<const ZoomSegment*> ordered;
    ordered.reserve(zooms.size());
    for (const ZoomSegment& zoom : zooms)
        ordered.push_back(&zoom);
    stableSortBy(ordered, [](const ZoomSegment* zoom) { return zoom->range.start; });
    return ordered;
}

QHash<QUuid, ZoomAngle> angles(const std::vector<ZoomSegment>& zooms, const AngleSettings& settings) {
    QHash<QUuid, ZoomAngle> resolved;
    std::optional<AnglePosition> previous;
    for (const ZoomSegment* zoom : byStart(zooms)) {
        if (zoom->angle) {
            if (!zoom->angle->isFlat()) resolved.insert(zoom->id, *zoom->angle);
            previous = zoom->angle->position;
        } else if (!settings.angle) {
            previous.reset();
        } else if (settings.vary) {
            const ZoomAngle& chosen = *settings.angle;
            const AnglePosition position = pick(chosen.position, seed(zoom->id), previous);
            // A depth of nothing would make varying pointless: vary at the default depth.
            const double depth =
                chosen.depth < ZoomAngle::kFlatDepthThreshold ? ZoomAngle::kDefaultDepth : chosen.depth;
            resolved.insert(zoom->id, ZoomAngle(position, depth, chosen.motion, chosen.leanIntoClick));
            previous = position;
        } else if (settings.angle->isFlat()) {
            previous.reset();
        } else {
            resolved.insert(zoom->id, *settings.angle);
            previous = settings.angle->position;
        }
    }
    return resolved;
}

} // namespace vistrel::AngleResolver
