#pragma once

#include "Vistrel/library/LibraryItem.h"
#include "Vistrel/library/ProjectTrash.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace vistrel {

class AppState;
class LibraryModel;

// What the Hub does to projects without opening them: rename, tags, duplicate, the Trash and
// back, archives out and in, and video files in. A project open in a Studio window is changed
// through its editor, as one named undo step saved at once, never behind its back. Each action
// says what went wrong in one sentence as the application's notice and, once it changed the
// library, counts the change (AppState::libraryChanged), which makes every view list it again.
// Main thread; the file work runs on the thread pool.
class LibraryActions : public QObject {
    Q_OBJECT
public:
    LibraryActions(LibraryModel& library, AppState& state, QObject* parent = nullptr);

    // Brings the application forward and opens the package in its Studio window (or brings that
    // window forward).
    void open(const QString& packagePath);

    // The rename sheet: opens with the project's name in the field; commit renames to the trimmed
    // text and closes the sheet, and a blank text only closes it. A rename that fails leaves the
    // sheet open with the text typed and answers why, in place of the notice.
    void startRename(const LibraryItemRef& item);
    std::optional<QString> commitRename();
    void cancelRename();

    void rename(const LibraryItemRef& item, const QString& name);
    // Removes the first tag exactly equal to `tag`, or appends it when there is none.
    void toggleTag(const QString& tag, const LibraryItemRef& item);

    // A copy named "<name> copy" beside it; an open editor saves first so the copy has its edits.
    void duplicate(const LibraryItemRef& item);
    // Readable or not, the package goes to the desktop's trash, without asking.
    void moveToTrash(const QString& packagePath);
    // Puts a trashed package back; the Trash page lists them.
    void restore(const ProjectTrash::Entry& entry);
    // Writes a ".vistrelproj" archive as a job of the export queue.
    void exportArchive(const LibraryItemRef& item, const QString& archivePath);
    // A movie file or a project archive becomes a new project, which opens in the Studio.
    void importVideo(const QString& moviePath);
    void importArchive(const QString& archivePath);

    // The projects folder new projects go to; the projects root unless a test says otherwise.
    void setProjectsFolder(std::function<QString()> folder) { projectsFolder_ = std::move(folder); }

signals:
    // A trash or restore finished (successfully or not); the Trash page lists again.
    void trashChanged();

private:
    // Makes the change as one named step; why it failed, if it did, in one sentence.
    std::optional<QString> modify(const LibraryItemRef& item, const QString& changeName,
                                  const std::function<void(Project&)>& change);
    static std::function<void(Project&)> renamingTo(const QString& name);
    // A failure as the application's notice.
    void tell(const std::optional<QString>& failure);

    LibraryModel& library_;
    AppState& state_;
    std::function<QString()> projectsFolder_;
};

} // namespace vistrel
