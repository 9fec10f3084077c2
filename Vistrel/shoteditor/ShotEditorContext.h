#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace vistrel {

class FolderChangeWatcher;
class ShotLibrary;
class ShotPins;

// What a shot editor window reaches in the rest of the application; each part may be missing
// (a test's window), and then its control is hidden.
struct ShotEditorContext {
    std::shared_ptr<FolderChangeWatcher> watcher;
    std::function<void()> showHub;
    ShotPins* pins = nullptr;
    ShotLibrary* library = nullptr; // the filmstrip's shots
    std::function<void()> takeShot;
    // Opens (or raises) another shot's window.
    std::function<void(const QString& packagePath)> open;
    // Whether a shot is open in some window now, by its canonical folder.
    std::function<bool(const QString& packagePath)> isOpen;
};

} // namespace vistrel
