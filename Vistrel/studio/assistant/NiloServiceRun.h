#pragma once

#include "VistrelCore/assistant/NiloContext.h"
#include "VistrelCore/assistant/NiloPlan.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

class EditorModel;

// Gets what a plan's steps need before they can be previewed: each needed service runs once, in
// the order of the first step that needs it, as the editor's one long job (the audio levels
// without one), and its result goes into the request's context; the project is never changed.
// Main thread; `done` is called on it with nothing when every service delivered, else the
// sentence that says why the run stopped.
namespace NiloServiceRun {

using Done = std::function<void(std::optional<QString> reason)>;

void run(const NiloPlan& plan, EditorModel& model, std::shared_ptr<NiloContext> context, Done done);

// The texts to look for on screen, in step order: the target of every step whose tool still
// needs the on-screen search (zooms, angles and props alike).
QStringList screenSearchTargets(const NiloPlan& plan, const Project& project, const NiloContext& context);

} // namespace NiloServiceRun

} // namespace vistrel
