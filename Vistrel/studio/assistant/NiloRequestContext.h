#pragma once

#include "VistrelCore/assistant/NiloContext.h"

#include <QString>
#include <QUuid>

#include <cstdint>

namespace vistrel {

class EditorModel;
class Project;

// The pieces the request flow and the standing rules share: the context a request starts from,
// and applying a previewed project as one named undo step that carries the entry's tag.
namespace NiloRequestContext {

enum class Playhead { included, left };

// The editor's project, input log and (when included) playhead, with the user's brand kits.
NiloContext make(EditorModel& model, Playhead playhead);
// The context the preview runs with: the editor's current input log, and the brand kits read
// again when it has none.
NiloContext refreshed(NiloContext context, EditorModel& model);

// What Apply recorded: the undo steps tagged with the entry (0 when they are not exactly the
// newest steps) and the revision after the edit.
struct Applied {
    int total = 0;
    int undoSteps = 0;
    std::int64_t revision = 0;
};
// Replaces the editor's project with `project` (its kit logos copied into the package) as one
// edit named `name`, tagged with `entry`; the edit is never merged with an earlier one.
Applied apply(const Project& project, const QString& name, const QUuid& entry, EditorModel& model);

} // namespace NiloRequestContext

} // namespace vistrel
