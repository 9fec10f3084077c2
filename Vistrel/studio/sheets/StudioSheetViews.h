#pragma once

// The Studio's own sheets: the guide editor, the privacy scan, short clips and the editor tour.

#include "Vistrel/studio/state/StudioTool.h"

class QDialog;
class QWidget;

namespace vistrel {

class EditorModel;
class ExportQueue;

namespace StudioSheetViews {

// The sheet's view for `sheet`, or none for the sheets made elsewhere (export, shortcuts). Without
// a queue the guide editor copies but does not export, and short clips find but do not export.
QDialog* make(StudioSheet sheet, EditorModel& model, ExportQueue* queue, QWidget* window);

} // namespace StudioSheetViews
} // namespace vistrel
