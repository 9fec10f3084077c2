#pragma once

#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {

// Why a preset file or the custom presets file was refused.
class PresetFileError : public UserFacingError {
public:
    enum class Kind { notAPreset, unreadableStore };

    explicit PresetFileError(Kind kind) : UserFacingError(describe(kind)), kind_(kind) {}

    Kind kind() const { return kind_; }

private:
    static QString describe(Kind kind) {
        switch (kind) {
        case Kind::notAPreset:
            return QStringLiteral("This file isn't a Vistrel preset.");
        case Kind::unreadableStore:
            return QStringLiteral(
                "Your custom presets file couldn't be read, so it wasn't changed. A backup copy is "
                "in the Vistrel support folder.");
        }
        return {};
    }

    Kind kind_;
};

} // namespace vistrel
