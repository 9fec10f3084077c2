#include "Vistrel/editor/StudioSheet.h"

#include <QCoreApplication>

#include <array>

namespace vistrel {

namespace StudioSheets {

QString rawValue(StudioSheet sheet) {
    static constexpr std::array<const char*, 11> raw = {
        "export",  "exportAll", "exportGIF", "exportCaptions", "share", "guide",
        "privacy", "clips",     "voiceover", "shortcuts",      "tour"};
    return QString::fromLatin1(raw.at(static_cast<std::size_t>(sheet)));
}

QString title(StudioSheet sheet) {
    switch (sheet) {
    case StudioSheet::exportVideo:
        return QCoreApplication::translate("StudioSheet", "Export video");
    case StudioSheet::exportAll:
        return QCoreApplication::translate("StudioSheet", "Export all versions");
    case StudioSheet::exportGIF:
        return QCoreApplication::translate("StudioSheet", "Export as GIF");
    case StudioSheet::exportCaptions:
        return QCoreApplication::translate("StudioSheet", "Caption files");
    case StudioSheet::share:
        return QCoreApplication::translate("StudioSheet", "Share link");
    case StudioSheet::guide:
        return QCoreApplication::translate("StudioSheet", "Guide");
    case StudioSheet::privacy:
        return QCoreApplication::translate("StudioSheet", "Privacy scan");
    case StudioSheet::clips:
        return QCoreApplication::translate("StudioSheet", "Short clips");
    case StudioSheet::voiceover:
        return QCoreApplication::translate("StudioSheet", "Voiceover script");
    case StudioSheet::shortcuts:
        return QCoreApplication::translate("StudioSheet", "Keyboard shortcuts");
    case StudioSheet::tour:
        return QCoreApplication::translate("StudioSheet", "Editor tour");
    }
    return {};
}

} // namespace StudioSheets

} // namespace vistrel
