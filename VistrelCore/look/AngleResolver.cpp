#include "VistrelCore/look/AngleResolver.h"

#include <algorithm>
#include <numeric>

namespace vistrel {

std::uint64_t SplitMix64::next() {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

namespace AngleResolver {
namespace {

std::uint64_t bigEndianHalf(const QByteArray& bytes, int offset) {
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

std::vector<std::size_t> startOrder(std::span<const ZoomSegment> zooms) {
    std::vector<std::size_t> order(zooms.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return zooms[a].range.start < zooms[b].range.start;
    });
    return order;
}

} // namespace

std::uint64_t seed(const QUuid& zoomID) {
    const QByteArray bytes = zoomID.toRfc4122();
    return bigEndianHalf(bytes, 0) ^ (bigEndianHalf(bytes, 8) * 0x9E3779B97F4A7C15ULL);
}

std::vector<AnglePosition> candidates(AnglePosition base, std::uint64_t seed) {
    std::vector<AnglePosition> list;
    if (AnglePositions::isFlat(base)) {
        for (const AnglePosition position : AnglePositions::allCases)
            if (!AnglePositions::isFlat(position)) list.push_back(position);
    } else {
        list.push_back(base);
        const auto around = AnglePositions::neighbours(base);
        list.insert(list.end(), around.begin(), around.end());
    }
    const auto k = static_cast<std::uint64_t>(base) + 1;
    SplitMix64 generator{seed ^ (k * 0xBF58476D1CE4E5B9ULL)};
    for (std::size_t n = list.size(); n >= 2; --n) {
        const auto j = static_cast<std::size_t>(generator.next() % n);
        if (j != n - 1) std::swap(list[n - 1], list[j]);
    }
    return list;
}

AnglePosition pick(AnglePosition base, std::uint64_t seed, std::optional<AnglePosition> avoiding) {
    const auto list = candidates(base, seed);
    for (const AnglePosition position : list)
        if (!avoiding || position != *avoiding) return position;
    return list.front();
}

QHash<QUuid, ZoomAngle> angles(std::span<const ZoomSegment> zooms, const AngleSettings& settings) {
    QHash<QUuid, ZoomAngle> result;
    std::optional<AnglePosition> previous;
    for (const std::size_t index : startOrder(zooms)) {
        const ZoomSegment& zoom = zooms[index];
        if (zoom.angle) {
            if (!zoom.angle->isFlat()) result.insert(zoom.id, *zoom.angle);
            previous = zoom.angle->position;
        } else if (!settings.angle) {
            previous.reset();
        } else if (settings.vary) {
            const AnglePosition position = pick(settings.angle->position, seed(zoom.id), previous);
            const double depth = settings.angle->depth < kMinimumVariedDepth ? ZoomAngle::kDefaultDepth
                                                                             : settings.angle->depth;
            result.insert(zoom.id,
                          ZoomAngle(position, depth, settings.angle->motion, settings.angle->leanIntoClick));
            previous = position;
        } else if (settings.angle->isFlat()) {
            previous.reset();
        } else {
            result.insert(zoom.id, *settings.angle);
            previous = settings.angle->position;
        }
    }
    return result;
}

} // namespace AngleResolver
} // namespace vistrel
