#pragma once

// Why a script run ended early, with the sentence the user reads after "Script “…” stopped: ".

#include <QString>

namespace vistrel {

struct ScriptRunError {
    enum class Kind {
        elementNotFound, // `detail`: the label as the script wrote it
        accessibility,
        recorderBusy,
        recordingDidNotStart,
        cancelled,
        refusedToOpen, // `detail`: the program or launcher a step named
        openFailed,    // `detail`: the reason the desktop gave
    };

    Kind kind = Kind::cancelled;
    QString detail;

    QString description() const;
    bool operator==(const ScriptRunError&) const = default;
};

} // namespace vistrel
