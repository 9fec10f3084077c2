#pragma once

#include <exception>

namespace vistrel {

// What `read` answers, or an empty value when it throws: lists of displays, windows and devices
// read from the desktop are empty, not fatal, when the desktop cannot answer.
template <class Read> auto readOrEmpty(Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace vistrel
