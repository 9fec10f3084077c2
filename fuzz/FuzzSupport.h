#pragma once

// What every harness shares: the bytes as Qt sees them, and a JSON document read the way the
// stores read theirs.

#include "VistrelCore/support/JsonCoding.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace vistrel::fuzz {

inline QByteArray bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline std::optional<QJsonValue> json(const std::uint8_t* data, std::size_t size) {
    return JsonCoding::decode(bytes(data, size)).value;
}

} // namespace vistrel::fuzz
