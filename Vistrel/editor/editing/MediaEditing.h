#pragma once

#include "Vistrel/editor/editing/EditorCommands.h"

#include "VistrelCore/project/Project.h"

#include <QString>

#include <functional>
#include <optional>

namespace vistrel {

// Media the editor brings into the package: copied music, background images and a relocated
// screen recording.
class MediaEditing final : public EditorCommands {
    Q_DECLARE_TR_FUNCTIONS(MediaEditing)
public:
    // Receives the name of the copy in the package, or nothing and the failure's description.
    using CopyDone = std::function<void(EditorModel&, std::optional<QString> name, QString failure)>;

    explicit MediaEditing(EditorModel& model) : EditorCommands(model) {}

    // Copies a file into the package under a fresh name ("music-3F2A9C1B.mp3") off the main
    // thread; `done` runs on the main thread while the model exists.
    void copyIntoPackage(const QString& source, const QString& kind, CopyDone done);
    static QString copiedFileName(const QString& source, const QString& kind);
    // Nothing removes the music ("Remove music"); a file is copied in and used ("Add music").
    void setMusic(const std::optional<QString>& file);
    void setBackgroundImage(const QString& file);
    static void useDefaultWallpaper(Project& project);
    static void useDefaultGradient(Project& project);
    // Uses a movie as the screen recording: named where it is when it lies in the package
    // folder, else copied in first.
    void locateRecording(const QString& file);
};

} // namespace vistrel
