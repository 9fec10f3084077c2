#pragma once

// The export sheets an editor window presents for the Studio's export entries.

#include "Vistrel/editor/StudioSheet.h"

#include <memory>

class QDialog;
class QWidget;

namespace vistrel {

class EditorModel;
class ExportQueue;
class FileReveal;

namespace ExportSheets {

// The export sheet (video, GIF or caption files) or the export-all sheet for `sheet`; none for
// the Studio's other sheets.
QDialog* make(StudioSheet sheet, EditorModel& model, ExportQueue& queue, std::shared_ptr<FileReveal> reveal,
              QWidget* window);

} // namespace ExportSheets
} // namespace vistrel
