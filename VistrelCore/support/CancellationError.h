#pragma once

#include <exception>

namespace vistrel {

// Thrown by long operations that stop because their caller asked them to. Callers that asked
// expect it and show nothing.
class CancellationError : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was cancelled."; }
};

} // namespace vistrel
