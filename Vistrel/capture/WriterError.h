#pragma once

#include <QString>

namespace vistrel {

// Why a recording file could not be written: one of the writer's own failures, or an error of the
// media library with its details.
struct WriterError {
    enum class Kind { failed, timedOut, media };

    Kind kind = Kind::failed;
    // The media library's text; empty for the writer's own failures.
    QString details;

    // The sentence for the user.
    QString description() const;
    // The form the take's log shows: "failed", "timedOut" or "MediaError: <details>".
    QString logText() const;

    bool operator==(const WriterError&) const = default;
};

} // namespace vistrel
