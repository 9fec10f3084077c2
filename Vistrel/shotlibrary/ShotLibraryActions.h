#pragma once

#include "Render/shotimaging/ShotImaging.h"
#include "VistrelCore/shots/ShotListing.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace vistrel {

class AppState;
class ShotLibrary;

// What the shot cards, their menu and the rename and tag sheets do to saved shots: rename,
// tags, duplicate, the Trash, copy, save a copy, an archive of the package, a picture to drag
// out and the package shown in the file manager. Changes to shot.json go through the shot store;
// every command that changes the Shots folder lists it again afterwards, whether it worked or
// not, and a failure becomes the application's notice in one sentence. Main thread; the file
// work of duplicate, the Trash, copy and archives runs on the thread pool.
class ShotLibraryActions : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // Opens the package in the shot editor.
        std::function<void(const QString& packagePath)> open;
        // Puts the finished picture (and the file) on the clipboard; whether it took it. None
        // hides Copy.
        std::function<bool(const QImage& image, const QString& filePath)> copy;
        // Shows the package selected in the file manager.
        std::function<void(const QString& path)> reveal;
        // Floats the shot on screen, and takes its pin off again (also before its package goes
        // to the Trash). None hides Pin.
        std::function<void(const ShotPackage& package, const Shot& shot)> pin;
        std::function<void(const QUuid& shotID)> unpin;
        // Opens the shot-to-video sheet for the shot. None hides "Make a video…".
        std::function<void(const ShotPackage& package, const Shot& shot)> makeVideo;
        // Opens the recording a frame shot came from at the frame's time. None hides the ways there.
        std::function<void(const ShotSource& source)> openSource;
        // The format of copies saved or dragged out.
        std::function<ShotImaging::Format()> format;
    };

    ShotLibraryActions(ShotLibrary& library, AppState& state, Hooks hooks, QObject* parent = nullptr);

    const Hooks& hooks() const { return hooks_; }
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // The rename sheet opens with the shot's title (a damaged package's folder name).
    void beginRename(const ShotListing& listing);
    // Stores the sheet's text trimmed as the title and closes the sheet; a blank text only closes
    // it. A rename that fails leaves the sheet open with the text typed and answers why, in place
    // of the notice.
    std::optional<QString> commitRename();
    // Gives the shot this title (trimmed; a blank one changes nothing).
    void rename(const ShotListing& listing, const QString& title);
    // The tag sheet opens empty.
    void beginTagging(const ShotListing& listing);
    // Adds the sheet's comma-separated tags the shot has not got yet (ignoring case).
    void commitTags();
    // Removes the first tag exactly equal to `tag`, or appends it.
    void toggleTag(const QString& tag, const ShotListing& listing);

    // A copy titled "<title> copy" beside it.
    void duplicate(const ShotListing& listing);
    // To the desktop's trash (from where the Hub's Trash page puts it back), its pin taken off first.
    void moveToTrash(const ShotListing& listing);
    // The finished picture to the clipboard; "The shot couldn't be copied." when it fails.
    void copy(const ShotListing& listing);
    // Writes the finished picture to `destination`, as JPEG when it ends in .jpg or .jpeg,
    // else as PNG.
    void saveCopy(const ShotListing& listing, const QString& destination);
    // A zip file whose one entry is the package folder, without its organiser record.
    void exportZip(const ShotListing& listing, const QString& destination);
    // The finished picture as a file in the user's private temporary folder, for a drag out of
    // the window; the same shot always gets the same path. Throws FileSystemError or
    // ShotFileError.
    QString dragFile(const ShotListing& listing) const;
    void reveal(const ShotListing& listing);
    void open(const ShotListing& listing);
    // Pins a readable shot, or takes its pin off when it has one.
    void togglePin(const ShotListing& listing);

    // The title made fit for a file name by ShotStore::fileTitle; "Shot" when nothing is left.
    static QString fileTitle(const QString& title);
    static QString extension(ShotImaging::Format format);
    // The finished picture's bytes in `format`. Throws ShotFileError when it cannot be drawn.
    static QByteArray renderBytes(const ShotPackage& package, const Shot& shot, ShotImaging::Format format);
    // The package's folder name without its extension.
    static QString packageName(const ShotPackage& package);

private:
    enum class Change { rename, tags };
    // Makes the change and lists the folder again; why it failed, if it did, in one sentence.
    std::optional<QString> modify(const ShotPackage& package, Change kind, const std::function<void()>& change);
    std::optional<QString> renamed(const ShotListing& listing, const QString& title);
    // A failure as the application's notice.
    void tell(const std::optional<QString>& failure);

    ShotLibrary& library_;
    AppState& state_;
    Hooks hooks_;
};

} // namespace vistrel
