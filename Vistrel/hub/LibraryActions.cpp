#include "Vistrel/hub/LibraryActions.h"

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/hub/LibraryModel.h"
#include "Vistrel/hub/VideoImport.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/support/BackgroundTask.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QFileInfo>

namespace vistrel {

namespace {

// What a background step answers: the path it made, or why it failed.
struct StepResult {
    QString path;
    std::optional<QString> failure;
};

StepResult runStep(const std::function<QString()>& step) {
    try {
        return {step(), std::nullopt};
    } catch (const std::exception& error) {
        return {{}, describe(error)};
    }
}

} // namespace

LibraryActions::LibraryActions(LibraryModel& library, AppState& state, QObject* parent)
    : QObject(parent), library_(library), state_(state), projectsFolder_(&ProjectStore::projectsRoot) {}

void LibraryActions::open(const QString& packagePath) { state_.openPackage(packagePath); }

void LibraryActions::startRename(const LibraryItemRef& item) {
    // The name the card shows, which is the name the Studio shows and edits.
    library_.setNewName(item->displayTitle());
    library_.setRenaming(item);
}

std::optional<QString> LibraryActions::commitRename() {
    const LibraryItemRef item = library_.renaming();
    const QString name = library_.newName().trimmed();
    if (item && !name.isEmpty())
        // The sheet stays open with the name typed, so that nothing the user typed is lost.
        if (std::optional<QString> failure = modify(item, tr("Rename"), renamingTo(name))) return failure;
    library_.setRenaming(nullptr);
    return std::nullopt;
}

void LibraryActions::cancelRename() { library_.setRenaming(nullptr); }

void LibraryActions::rename(const LibraryItemRef& item, const QString& name) {
    tell(modify(item, tr("Rename"), renamingTo(name)));
}

std::function<void(Project&)> LibraryActions::renamingTo(const QString& name) {
    return [name](Project& project) { project.rename(name); };
}

void LibraryActions::toggleTag(const QString& tag, const LibraryItemRef& item) {
    tell(modify(item, tr("Tags"), [tag](Project& project) {
        if (!project.tags.removeOne(tag)) project.tags.append(tag);
    }));
}

void LibraryActions::tell(const std::optional<QString>& failure) {
    if (failure) state_.setNotice(*failure);
}

std::optional<QString> LibraryActions::modify(const LibraryItemRef& item, const QString& changeName,
                                              const std::function<void(Project&)>& change) {
    std::optional<QString> failure;
    if (EditorModel* editor = EditorModel::openModel(item->package.url)) {
        if (std::optional<QString> reason = editor->document().editingBlockedReason()) return reason;
        editor->document().edit(changeName, change);
        // A save that did not happen is told even when nothing was thrown (a change made
        // outside meanwhile, a package gone); the edit stays in the open editor.
        if (!editor->sync().save())
            failure = editor->sync().saveError().value_or(
                tr("Couldn't change “%1”: its open editor couldn't save it.").arg(item->displayTitle()));
    } else {
        try {
            Project project = item->package.load();
            change(project);
            item->package.save(project);
        } catch (const std::exception& error) {
            failure = tr("Couldn't change “%1”: %2").arg(item->displayTitle(), describe(error));
        }
    }
    state_.libraryChanged();
    return failure;
}

void LibraryActions::duplicate(const LibraryItemRef& item) {
    if (EditorModel* editor = EditorModel::openModel(item->package.url)) editor->sync().save();
    QString name = item->displayTitle();
    try {
        name = item->package.load().displayTitle();
    } catch (const std::exception&) {
        // The listed name will do.
    }
    const QString copyName = tr("%1 copy", "Name of a duplicated project").arg(name);
    const ProjectPackage package = item->package;
    const QString listedName = item->displayTitle();
    runInBackground<StepResult>(
        this, [package, copyName] { return runStep([&] { return ProjectStore::duplicate(package, copyName).url; }); },
        [this, listedName](StepResult result) {
            if (result.failure)
                state_.setNotice(tr("Couldn't duplicate “%1”: %2").arg(listedName, *result.failure));
            state_.libraryChanged();
        });
}

void LibraryActions::moveToTrash(const QString& packagePath) {
    runInBackground<StepResult>(
        this, [packagePath] { return runStep([&] { return ProjectTrash::moveToTrash(packagePath).trashedPath; }); },
        [this](StepResult result) {
            if (result.failure) state_.setNotice(tr("Couldn't move it to the Trash: %1").arg(*result.failure));
            state_.libraryChanged();
            emit trashChanged();
        });
}

void LibraryActions::restore(const ProjectTrash::Entry& entry) {
    runInBackground<StepResult>(
        this, [entry] { return runStep([&] { return ProjectTrash::restore(entry); }); },
        [this](StepResult result) {
            if (result.failure) state_.setNotice(tr("Couldn't put it back: %1").arg(*result.failure));
            state_.libraryChanged();
            emit trashChanged();
        });
}

void LibraryActions::exportArchive(const LibraryItemRef& item, const QString& archivePath) {
    const ProjectPackage package = item->package;
    state_.exports().enqueueFile({.title = QFileInfo(archivePath).fileName(), .destination = archivePath},
                                 [package, archivePath](const ExportQueue::Progress&, std::stop_token) {
                                     ProjectStore::exportArchive(package, archivePath);
                                     return archivePath;
                                 });
}

void LibraryActions::importVideo(const QString& moviePath) {
    const QString folder = projectsFolder_();
    runInBackground<StepResult>(
        this, [moviePath, folder] { return runStep([&] { return VideoImport::importVideo(moviePath, folder).url; }); },
        [this](StepResult result) {
            if (result.failure) state_.setNotice(tr("Couldn't import: %1").arg(*result.failure));
            else state_.openNewPackage(result.path);
        });
}

void LibraryActions::importArchive(const QString& archivePath) { state_.openArchive(archivePath); }

} // namespace vistrel
