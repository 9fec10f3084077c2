#pragma once

// The sheets an editor window presents, named below the windows that present them: the Studio
// opens them, and the export queue's sheets and the share sheet are made for them.

#include <QString>

namespace vistrel {

// The sheets an editor window presents over itself.
enum class StudioSheet {
    exportVideo,
    exportAll,
    exportGIF,
    exportCaptions,
    share,
    guide,
    privacy,
    clips,
    voiceover,
    shortcuts,
    tour
};

namespace StudioSheets {
QString rawValue(StudioSheet sheet);
// The sheet's title as its window shows it.
QString title(StudioSheet sheet);
} // namespace StudioSheets

} // namespace vistrel
