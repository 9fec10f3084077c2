#pragma once

#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {

// A frame the compositor could not draw.
class CompositorError : public UserFacingError {
public:
    enum class Kind { missingInstruction = 1, noPixelBuffer = 2 };

    // The frame's time lies outside the instruction, or the instruction has no renderer.
    static CompositorError missingInstruction();
    // The frame's picture could not be allocated.
    static CompositorError noPixelBuffer();

    Kind kind() const { return kind_; }
    int code() const { return int(kind_); }
    static QString domain() { return QStringLiteral("Vistrel.Compositor"); }

private:
    CompositorError(Kind kind, QString description) : UserFacingError(std::move(description)), kind_(kind) {}
    Kind kind_;
};

} // namespace vistrel
