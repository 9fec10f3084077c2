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
    : QObject(parent), m_settings(std::move(settings)), m_exports(new ExportQueue(this)),
      m_operations(std::move(operations)) {
    m_showOnboarding = !uiTesting && !(m_settings && m_settings->flag(onboardingDoneKey));
    setRecorder(recorder);
}

void AppState::setRecorder(TakeActivity* recorder) {
    if (m_recorder) disconnect(m_recorder, nullptr, this, nullptr);
    m_recorder = recorder;
    if (recorder) connect(recorder, &TakeActivity::takeFinished, this, &AppState::takeFinished);
}

void AppState::setEditorToOpen(const std::optional<QString>& packagePath) {
    m_editorToOpen = packagePath ? std::optional(ProjectStore::canonicalURL(*packagePath)) : std::nullopt;
    emit editorToOpenChanged();
}

void AppState::setShowOnboarding(bool show) {
    if (m_showOnboarding == show) return;
    m_showOnboarding = show;
    emit showOnboardingChanged();
}

void AppState::setNotice(const std::optional<QString>& notice) {
    m_notice = notice;
    emit noticeChanged();
}

bool AppState::consumeJustRecorded(const QString& packagePath) {
    return m_justRecorded.remove(ProjectStore::canonicalURL(packagePath));
}

void AppState::takeFinished(const QString& packagePath) {
    m_justRecorded.insert(ProjectStore::canonicalURL(packagePath));
    ++m_libraryVersion;
    emit libraryVersionChanged();
    if (m_hubWindow && m_hubWindow->minimizedForHUD()) m_hubWindow->setTakeSaved(true);
    emit activationRequested();
    setEditorToOpen(packagePath);
}

void AppState::openSampleProject() {
    runInBackground(m_operations.createSampleProject, [this](const std::optional<QString>& package, const QString& failure) {
        if (package) openNewPackage(*package);
        else setNotice(QCoreApplication::translate("AppState", "Couldn't create the sample project: %1").arg(failure));
    });
}

void AppState::openArchive(const QString& archivePath) {
    const QString fileName = QFileInfo(archivePath).fileName();
    runInBackground([importArchive = m_operations.importArchive, archivePath] { return importArchive(archivePath); },
                    [this, fileName](const std::optional<QString>& package, const QString& failure) {
                        if (package) openNewPackage(*package);
                        else
                            setNotice(QCoreApplication::translate("AppState", "Couldn't import “%1”: %2")
                                          .arg(fileName, failure));
                    });
}

void AppState::openNewPackage(const QString& packagePath) {
    ++m_libraryVersion;
    emit libraryVersionChanged();
    emit activationRequested();
    setEditorToOpen(packagePath);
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
