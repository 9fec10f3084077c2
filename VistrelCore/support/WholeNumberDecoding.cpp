#include "VistrelCore/support/WholeNumberDecoding.h"

#include <cmath>

namespace vistrel {

std::optional<std::int64_t> decodeRequiredWholeNumber(const QJsonObject& object, QStringView key, IntRange range) {
    const QJsonValue value = object.value(key);
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number) return std::nullopt;
    // The tolerant reader gives its fallback for magnitudes it cannot take exactly; for a whole
    // number that large the clamped result is the bound on its side.
    return decodeTolerantInt(object, key, number < 0 ? range.lo : range.hi, range);
}

} // namespace vistrel
