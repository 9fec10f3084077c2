#include "Vistrel/exporting/ExportSheets.h"

#include "Vistrel/design/theme/UITesting.h"
#include "Vistrel/exporting/ExportAllSheet.h"
#include "Vistrel/exporting/ExportSheet.h"

namespace vistrel::ExportSheets {

QDialog* make(StudioSheet sheet, EditorModel& model, ExportQueue& queue, std::shared_ptr<FileReveal> reveal,
              QWidget* window) {
    switch (sheet) {
    case StudioSheet::exportVideo:
        return new ExportSheet(model, queue, ExportChoice::Start::standard, window);
    case StudioSheet::exportGIF:
        return new ExportSheet(model, queue, ExportChoice::Start::gif, window);
    case StudioSheet::exportCaptions:
        return new ExportSheet(model, queue, ExportChoice::Start::captions, window);
    case StudioSheet::exportAll:
        return new ExportAllSheet(model, queue, std::move(reveal), isUITesting(), window);
    default:
        return nullptr;
    }
}

} // namespace vistrel::ExportSheets
