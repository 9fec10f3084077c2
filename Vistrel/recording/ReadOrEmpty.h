#pragma once

// Reads from a desktop facility that throws when it cannot answer (displays, devices, windows,
// presets); a failure reads as nothing, which the views show as an empty list.

#include <exception>

namespace vistrel {

template <class Read> auto readOrEmpty(Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace vistrel
