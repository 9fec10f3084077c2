#pragma once

// The application's one long-lived model: the values the windows watch (which package an editor
// should show next, a change counter for the project library, whether to show the onboarding, a
// one-line notice), the packages the recorder has just finished, and the operations that make a
// project outside the editor (the sample project, an imported archive). The shell makes one at
// launch and keeps it for the life of the process.
//
// Package paths are stored normalised (absolute, clean, symbolic links resolved as far as the
// path exists), so two spellings of one folder compare equal. Main thread only; the sample and
// the import run on the thread pool and their results are applied back on the main thread.

#include "Vistrel/services/TakeActivity.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace vistrel {

class ExportQueue;
class HubWindowFlags;
class SettingsSuite;

class AppState : public QObject {
    Q_OBJECT
public:
    // The standard-settings key that says the onboarding was finished.
    static inline const QString onboardingDoneKey = QStringLiteral("onboarding.done");

    // The slow work behind the two operations; they run on a worker thread, answer the new
    // package's folder and throw on failure. The defaults make the real sample project and
    // import into the projects folder.
    struct Operations {
        std::function<QString()> createSampleProject;
        std::function<QString(const QString& archivePath)> importArchive;
    };
    static Operations defaultOperations();

    // Imports the archive into the projects folder as it is named now and answers the new
    // package's folder. Throws what the import throws. Any thread; the project library uses it too.
    static QString importArchiveIntoProjects(const QString& archivePath);

    // `recorder` reports finished takes (it may be null until the recorder exists; see
    // `setRecorder`). `showOnboarding` starts true unless `onboardingDoneKey` holds a true value
    // or `uiTesting`.
    AppState(std::shared_ptr<SettingsSuite> settings, bool uiTesting, TakeActivity* recorder,
             Operations operations = defaultOperations(), QObject* parent = nullptr);

    // Listens to this recorder's finished takes from now on (and to no earlier one).
    void setRecorder(TakeActivity* recorder);
    TakeActivity* recorder() const { return recorder_; }
    // The Hub window, once it exists; a finished take marks it when it was minimised for the HUD.
    void setHubWindow(HubWindowFlags* hubWindow) { hubWindow_ = hubWindow; }

    // The one queue of background exports; it outlives every editor window.
    ExportQueue& exports() const { return *exports_; }

    const std::optional<QString>& editorToOpen() const { return editorToOpen_; }
    // Normalises the path; announces the change even when the value is the same.
    void setEditorToOpen(const std::optional<QString>& packagePath);
    qint64 libraryVersion() const { return libraryVersion_; }
    bool showOnboarding() const { return showOnboarding_; }
    void setShowOnboarding(bool show);
    // The onboarding was finished or skipped: stores `onboardingDoneKey` (not while the interface
    // is under test, so a test run never changes what a real launch shows) and closes it.
    void finishOnboarding();
    bool isUITesting() const { return uiTesting_; }
    // The first window has been painted: what it need not wait for may start (`launched`, once).
    void markLaunched() {
        if (std::exchange(launched_, true)) return;
        emit launched();
    }
    bool isLaunched() const { return launched_; }
    const std::optional<QString>& notice() const { return notice_; }
    void setNotice(const std::optional<QString>& notice);
    // Clears the notice while it still says `notice`.
    void withdrawNotice(const QString& notice);

    // A take's problems, for the "Heads up" alert of the Studio window that shows its package: a
    // take that dropped frames or lost a device, a take recovered after an unexpected quit.
    struct TakeNotice {
        QString package;
        QString text;
        bool operator==(const TakeNotice&) const = default;
    };
    const std::optional<TakeNotice>& takeNotice() const { return takeNotice_; }
    // Normalises the package path.
    void setTakeNotice(const std::optional<TakeNotice>& notice);

    const QSet<QString>& justRecorded() const { return justRecorded_; }
    // True once for a package the recorder finished in this process (the editor that opens it
    // asks), false afterwards and for any other package.
    bool consumeJustRecorded(const QString& packagePath);

    // Makes the sample project (or finds the one made before) and opens it; a failure becomes the
    // notice "Couldn't create the sample project: <reason>".
    void openSampleProject();
    // Imports a ".vistrelproj" archive and opens the new project; a failure becomes the notice
    // "Couldn't import “<file name>”: <reason>".
    void openArchive(const QString& archivePath);

    // The project library changed: count it, so every view of the library lists it again.
    void libraryChanged();
    // Comes to the front and asks for the package's editor.
    void openPackage(const QString& packagePath);
    // The library gained a package: count it, come to the front and ask for its editor.
    void openNewPackage(const QString& packagePath);

    // What a finished take does here: remembers the package, counts the library change, marks a
    // minimised Hub window and asks for the package's editor. Called by the recorder's signal.
    void takeFinished(const QString& packagePath);

signals:
    void editorToOpenChanged();
    void libraryVersionChanged();
    void showOnboardingChanged();
    void noticeChanged();
    void takeNoticeChanged();
    // The application should come to the front, taking focus from other applications; emitted
    // just before `editorToOpen` changes for a new project.
    void activationRequested();
    void launched();

private:
    // Runs `work` on the thread pool; `done` gets its answer, or the failure's description, on
    // the main thread while this object lives.
    void runInBackground(std::function<QString()> work,
                         std::function<void(const std::optional<QString>& packagePath, const QString& failure)> done);
    std::shared_ptr<SettingsSuite> settings_;
    bool uiTesting_;
    bool launched_ = false;
    ExportQueue* exports_;
    Operations operations_;
    QPointer<TakeActivity> recorder_;
    HubWindowFlags* hubWindow_ = nullptr;
    std::optional<QString> editorToOpen_;
    qint64 libraryVersion_ = 0;
    bool showOnboarding_ = false;
    std::optional<QString> notice_;
    std::optional<TakeNotice> takeNotice_;
    QSet<QString> justRecorded_;
};

} // namespace vistrel
