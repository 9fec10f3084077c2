#pragma once

#include <functional>

class QWidget;

namespace vistrel {

class EditorModel;

// Calls `refresh` now and after every change of the project, the selections or the pause
// proposal, and after a refused edit, for as long as `view` lives: a panel shows outside values this way and never writes
// them back.
void followEditor(QWidget* view, EditorModel& model, const std::function<void()>& refresh);

} // namespace vistrel
