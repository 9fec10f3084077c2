#include "Vistrel/studio/sheets/StudioSheetViews.h"

#include "Vistrel/studio/sheets/EditorTour.h"
#include "Vistrel/studio/sheets/GuideEditorSheet.h"
#include "Vistrel/studio/sheets/PrivacyScanSheet.h"
#include "Vistrel/studio/sheets/ShortClipsSheet.h"
#include "Vistrel/studio/sheets/VoiceoverSheet.h"

#include "Render/platform/SpeechSynthesizer.h"

namespace vistrel::StudioSheetViews {

QDialog* make(StudioSheet sheet, EditorModel& model, ExportQueue* queue, QWidget* window) {
    switch (sheet) {
    case StudioSheet::guide:
        return new GuideEditorSheet(model, queue, window);
    case StudioSheet::privacy:
        return new PrivacyScanSheet(model, window);
    case StudioSheet::clips:
        return new ShortClipsSheet(model, queue, window);
    case StudioSheet::voiceover:
        return new VoiceoverSheet(model, SpeechSynthesizer::system(), window);
    case StudioSheet::tour:
        return new EditorTour(window);
    default:
        return nullptr;
    }
}

} // namespace vistrel::StudioSheetViews
