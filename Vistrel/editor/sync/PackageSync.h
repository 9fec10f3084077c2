#pragma once

#include "Vistrel/support/EditorClock.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace vistrel {

class EditorDocument;
class EditorSession;
class FolderBookmark;
class FolderChangeWatch;
class FolderChangeWatcher;

// Keeps the document and its package folder in step: saves after each change (autosave) and on
// request, watches the folder for changes made by other programs and adopts them (or reports a
// conflict while there are unsaved edits), follows a moved folder by its bookmark, notices a
// folder moved to the Trash or deleted, and restores the backup. Main thread only. It reports
// trouble through its fields (saveError, externalConflict, the document's packageGone), never by
// throwing.
class PackageSync final : public QObject {
    Q_OBJECT
public:
    static constexpr double autosaveDelaySeconds = 0.8;
    static constexpr double settleDelaySeconds = 0.3;

    // The one spelling of a folder path: absolute, clean, symbolic links resolved.
    static QString canonicalFolder(const QString& url);

    PackageSync(EditorDocument& document, EditorSession& session, std::shared_ptr<EditorClock> clock,
                std::shared_ptr<FolderChangeWatcher> watcher, QObject* parent = nullptr);
    ~PackageSync() override;

    bool isDirty() const { return isDirty_; }
    const std::optional<QString>& saveError() const { return saveError_; }
    bool externalConflict() const { return externalConflict_; }

    // The document was (re)loaded from `bytes` (nothing when it could not be read).
    void loaded(const std::optional<QByteArray>& bytes);
    // Saves now unless nothing changed; `force` also saves over an outside change and retries a
    // folder put back where it was. Answers whether the package holds the project.
    bool save(bool force = false);
    void scheduleAutosave();
    void startWatching();
    void scheduleOutsideChangeCheck();
    void checkForOutsideChanges();
    // Adopts the project on disk; returns whether it could be read.
    bool reloadFromDisk();
    void checkPackageStillThere();
    bool hasBackup() const;
    // Puts the backup in place of the project file; answers whether it could (a message says
    // why not). The document is then loaded again by the caller.
    bool restoreBackup();
    // The outside-change banner's two answers.
    void keepMine();
    void loadTheirVersion();
    // Stops watching and drops pending saves and checks.
    void close();

signals:
    // Dirty, the save error, the outside conflict or the folder being gone changed.
    void stateChanged();
    // The project was written to its package.
    void saved();
    // The package folder was found at a new place.
    void moved(const QString& from, const QString& to);
    // The package folder was moved to the Trash or deleted.
    void lost();

private:
    void markGone();

    EditorDocument& document_;
    EditorSession& session_;
    std::shared_ptr<EditorClock> clock_;
    std::shared_ptr<FolderChangeWatcher> watcher_;
    std::unique_ptr<FolderChangeWatch> watch_;
    std::unique_ptr<FolderBookmark> bookmark_;
    std::optional<QByteArray> diskData_;
    bool isDirty_ = false;
    bool externalConflict_ = false;
    std::optional<QString> saveError_;
    EditorClock::TaskHandle saveTask_;
    EditorClock::TaskHandle watchCheck_;
};

} // namespace vistrel
