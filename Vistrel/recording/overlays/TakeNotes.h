#pragma once

// What the bar of a running take says below its controls, in the classic bar and the pill alike:
// the warning that the take could not keep up, and the script that drives the take (with the
// Stop script button beside it).

#include <QString>

#include <optional>

namespace vistrel {

class RecordingController;
class ScriptRunner;

struct TakeNotes {
    std::optional<QString> keepUpWarning;
    std::optional<QString> script; // "Script “Name” is running"

    bool any() const { return keepUpWarning || script; }
    bool operator==(const TakeNotes&) const = default;

    // `scripts` may be none (no script ever drives a take).
    static TakeNotes of(const RecordingController& recorder, const ScriptRunner* scripts);
};

} // namespace vistrel
