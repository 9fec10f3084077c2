#include "Vistrel/services/AppState.h"

#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/services/HubWindowFlags.h"
#include "Vistrel/services/TakeActivity.h"
#include "Render/sample/SampleVideo.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

namespace vistrel {

namespace {

QString describeFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return vistrel::describe(error);
    } catch (...) {
        return QCoreApplication::translate("AppState", "An unknown error occurred.");
    }
}

} // namespace

AppState::Operations AppState::defaultOperations() {
    return {
        .createSampleProject = [] { return createSampleProject().url; },
        .importArchive = &AppState::importArchiveIntoProjects,
    };
}

QString AppState::importArchiveIntoProjects(const QString& archivePath) {
    return ProjectStore::importArchive(archivePath, ProjectStore::projectsRoot()).url;
}

AppState::AppState(std::shared_ptr<SettingsSuite> settings, bool uiTesting, TakeActivity* recorder,
                   Operations operations, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), uiTesting_(uiTesting), exports_(new ExportQueue(this)),
      operations_(std::move(operations)) {
    showOnboarding_ = !uiTesting && !(settings_ && settings_->flag(onboardingDoneKey));
    setRecorder(recorder);
}

void AppState::setRecorder(TakeActivity* recorder) {
    if (recorder_) disconnect(recorder_, nullptr, this, nullptr);
    recorder_ = recorder;
    if (!recorder) return;
    connect(recorder, &TakeActivity::takeFinished, this, &AppState::takeFinished);
    connect(recorder, &TakeActivity::takeHadProblems, this, [this](const QString& packagePath, const QString& problems) {
        setTakeNotice(TakeNotice{packagePath, problems});
    });
}

void AppState::setEditorToOpen(const std::optional<QString>& packagePath) {
    editorToOpen_ = packagePath ? std::optional(ProjectStore::canonicalURL(*packagePath)) : std::nullopt;
    emit editorToOpenChanged();
}

void AppState::setShowOnboarding(bool show) {
    if (showOnboarding_ == show) return;
    showOnboarding_ = show;
    emit showOnboardingChanged();
}

void AppState::finishOnboarding() {
    if (!uiTesting_ && settings_) settings_->setText(onboardingDoneKey, QStringLiteral("true"));
    setShowOnboarding(false);
}

void AppState::setNotice(const std::optional<QString>& notice) {
    notice_ = notice;
    emit noticeChanged();
}

void AppState::withdrawNotice(const QString& notice) {
    if (notice_ == notice) setNotice(std::nullopt);
}

void AppState::setTakeNotice(const std::optional<TakeNotice>& notice) {
    std::optional<TakeNotice> normal = notice;
    if (normal) normal->package = ProjectStore::canonicalURL(normal->package);
    if (takeNotice_ == normal) return;
    takeNotice_ = std::move(normal);
    emit takeNoticeChanged();
}

bool AppState::consumeJustRecorded(const QString& packagePath) {
    return justRecorded_.remove(ProjectStore::canonicalURL(packagePath));
}

void AppState::takeFinished(const QString& packagePath) {
    justRecorded_.insert(ProjectStore::canonicalURL(packagePath));
    libraryChanged();
    if (hubWindow_ && hubWindow_->minimizedForHUD()) hubWindow_->setTakeSaved(true);
    emit activationRequested();
    setEditorToOpen(packagePath);
}

void AppState::openSampleProject() {
    runInBackground(operations_.createSampleProject, [this](const std::optional<QString>& package, const QString& failure) {
        if (package) openNewPackage(*package);
        else setNotice(QCoreApplication::translate("AppState", "Couldn't create the sample project: %1").arg(failure));
    });
}

void AppState::openArchive(const QString& archivePath) {
    const QString fileName = QFileInfo(archivePath).fileName();
    runInBackground([importArchive = operations_.importArchive, archivePath] { return importArchive(archivePath); },
                    [this, fileName](const std::optional<QString>& package, const QString& failure) {
                        if (package) openNewPackage(*package);
                        else
                            setNotice(QCoreApplication::translate("AppState", "Couldn't import “%1”: %2")
                                          .arg(fileName, failure));
                    });
}

void AppState::libraryChanged() {
    ++libraryVersion_;
    emit libraryVersionChanged();
}

void AppState::openPackage(const QString& packagePath) {
    emit activationRequested();
    setEditorToOpen(packagePath);
}

void AppState::openNewPackage(const QString& packagePath) {
    libraryChanged();
    openPackage(packagePath);
}

void AppState::runInBackground(std::function<QString()> work,
                               std::function<void(const std::optional<QString>&, const QString&)> done) {
    auto promise = std::make_shared<QPromise<QString>>();
    // The watcher is ours: if this object goes first, the answer is dropped with it.
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        std::optional<QString> package;
        QString failure;
        try {
            package = watcher->future().result();
        } catch (...) {
            failure = describeFailure(std::current_exception());
        }
        done(package, failure);
    });
    watcher->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
        promise->start();
        try {
            promise->addResult(work());
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
}

} // namespace vistrel
