#include "Vistrel/editor/editing/EditorCommands.h"

#include "Vistrel/editor/EditorModel.h"

namespace vistrel {

EditorDocument& EditorCommands::document() const {
    return model_.document();
}

EditorSession& EditorCommands::session() const {
    return model_.session();
}

EditorPlayback& EditorCommands::playback() const {
    return model_.playback();
}

JobManager& EditorCommands::jobs() const {
    return model_.jobs();
}

bool EditorCommands::refusedWhileBlocked() const {
    const std::optional<QString> reason = model_.document().editingBlockedReason();
    if (reason) model_.session().setMessage(reason);
    return reason.has_value();
}

} // namespace vistrel
