#pragma once

#include "Vistrel/support/EditorClock.h"

#include "Render/shotimaging/ShotImaging.h"
#include "Render/vision/ImageFinding.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/privacy/PIIDetector.h"
#include "VistrelCore/project/NRect.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shottools/ShotTextLine.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class BrandStore;
class FolderChangeWatcher;

// What a shot editor model reaches outside itself: time, the folder watch, the settings, the
// private-data and text readers, the clipboard and the export destination. The readers run on
// worker threads and must be thread-safe; the rest is called on the main thread.
struct ShotEditorServices {
    std::shared_ptr<EditorClock> clock;
    std::shared_ptr<FolderChangeWatcher> watcher; // null: outside changes go unnoticed
    std::shared_ptr<SettingsSuite> settings;
    std::function<std::vector<ImageFinding>(const QImage&, const PIIDetector::Kinds&)> findPrivateData;
    // The text in `region` of the picture (all of it without one), lines joined by line breaks.
    std::function<QString(const QImage&, const std::optional<NRect>& region)> readText;
    // The lines of text of the whole picture with their words, for Nilo's plans.
    std::function<std::vector<ShotTextLine>(const QImage&)> readTextLines;
    // Puts the finished shot on the clipboard (with the package's file for file managers).
    std::function<bool(const QImage&, const QString& packagePath)> copyImage;
    std::function<void(const QString&)> copyPlainText;
    // Where to export a file of `suggestedName`; none when the user cancels.
    std::function<std::optional<QString>(const QString& suggestedName, ShotImaging::ExportFormat)> exportPath;
    // The user's brand kits, for watermarks; none: watermarks draw their own text only.
    std::shared_ptr<const BrandStore> brands;
    // Where the user's recordings are, whose looks, angles and guides a shot can share; empty:
    // ProjectStore::projectsRoot().
    QString projectsFolder;
    // The recording presets' looks a shot's lookID names; none: the presets the application
    // installed (ShotPresetLooks).
    Shot::LookLookup presetLooks;

    // The system's: the application's clock and settings, Tesseract and OpenCV, the desktop
    // clipboard, a save dialog (or $VISTREL_EXPORT_DIR under the user-interface tests).
    static ShotEditorServices system(std::shared_ptr<FolderChangeWatcher> watcher);
};

} // namespace vistrel
