#pragma once

#include "Vistrel/editor/editing/EditorCommands.h"

#include "VistrelCore/project/Project.h"

#include <QString>

#include <functional>
#include <optional>

namespace vistrel {

struct BrandPreset;
class BrandStore;

// Media the editor brings into the package: copied music, background images and a relocated
// screen recording.
class MediaEditing final : public EditorCommands {
    Q_DECLARE_TR_FUNCTIONS(MediaEditing)
public:
    // Receives the name of the copy in the package, or nothing and the failure's description.
    using CopyDone = std::function<void(EditorModel&, std::optional<QString> name, QString failure)>;
    // Runs on the worker before the copy; throws UserFacingError to refuse the file.
    using CopyCheck = std::function<void(const QString& source)>;

    explicit MediaEditing(EditorModel& model) : EditorCommands(model) {}

    // Copies a file into the package under a fresh name ("music-3F2A9C1B.mp3", `bareSuffix` for a
    // file without an extension) off the main thread; `done` runs on the main thread while the
    // model exists.
    void copyIntoPackage(const QString& source, const QString& kind, CopyDone done, CopyCheck check = {},
                         const QString& bareSuffix = QStringLiteral("dat"));
    static QString copiedFileName(const QString& source, const QString& kind,
                                  const QString& bareSuffix = QStringLiteral("dat"));
    // Nothing removes the music ("Remove music"); a file is copied in and used ("Add music").
    void setMusic(const std::optional<QString>& file);
    void setBackgroundImage(const QString& file);
    // Copies a picture into the package ("logo-3F2A9C1B.png") and shows it as the brand's logo
    // ("Change look"). A file that is no readable picture is refused with a message. Of several
    // imports under way only the last one started is applied.
    void setLogo(const QString& file);
    // How applying a kit shows in the undo history.
    struct BrandKitStep {
        QString name;                             // "Apply brand “<kit>”" when empty
        std::function<void(Project&)> alsoChange; // more of the same step, after the kit
        bool announce = true;                     // "Applied the “<kit>” brand kit."
    };
    // Gives the video the kit's colours, cards and logo as one step, the logo copied into the
    // package off the main thread first. A logo that cannot be copied is left out.
    void applyBrandKit(const BrandPreset& kit, const BrandStore& store, BrandKitStep step);
    void applyBrandKit(const BrandPreset& kit, const BrandStore& store) {
        applyBrandKit(kit, store, BrandKitStep());
    }
    static void useDefaultWallpaper(Project& project);
    static void useDefaultGradient(Project& project);
    // Uses a movie as the screen recording: named where it is when it lies in the package
    // folder, else copied in first.
    void locateRecording(const QString& file);

private:
    quint64 logoImports_ = 0;
};

} // namespace vistrel
