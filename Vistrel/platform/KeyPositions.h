#pragma once

// Stored shortcuts name a key by its position, numbered the way the ANSI keyboard of our stored
// format counts them (15 is the key that types R on a US layout, 36 is Return). Those numbers are
// kept as they are so stored bindings stay portable; here they are translated to and from the
// XKB key names ("AD04", "RTRN"), which name the same physical positions in every X layout.

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace vistrel::KeyPositions {

// The XKB name of the key at that position; empty for a number that names no key.
QByteArray xkbName(std::uint32_t keyCode);

// The position number of the key with that XKB name.
std::optional<std::uint32_t> keyCode(const QByteArray& xkbName);

} // namespace vistrel::KeyPositions
