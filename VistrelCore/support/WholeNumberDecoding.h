#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <QJsonObject>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace vistrel {

// The whole number under `key`, clamped into `range`; absent when the key is missing, null, not a
// number or a number with a fraction. For records whose integer field is required: the caller
// drops the record when this is absent. Clamping keeps later arithmetic on the value from
// overflowing, however large the stored number.
std::optional<std::int64_t> decodeRequiredWholeNumber(const QJsonObject& object, QStringView key, IntRange range);

} // namespace vistrel
