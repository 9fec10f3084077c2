#include "EditorFixture.h"

#include "Vistrel/platform/linux/inotify/InotifyFolderWatcher.h"

#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/recording/SampleProject.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>

namespace vistrel {

EditorFixture::EditorFixture() {
    folder = temp.path() + QStringLiteral("/Fixture.vistrel");
    QDir().mkpath(folder);
    SampleProject::Contents contents = SampleProject::build(RecordingPreset());
    project = contents.project;
    log = contents.log;
    const ProjectPackage package(folder);
    package.saveInputLog(log, project);
    package.save(project);
    // The counting preview reads no media: a file by the recording's name is enough.
    QFile placeholder(package.fileURL(project.media.screen));
    placeholder.open(QIODevice::WriteOnly);
    project = package.load(); // as the model will read it
}

std::unique_ptr<EditorModel> EditorFixture::open(const QString& folderPath) {
    EditorModel::Environment environment;
    environment.clock = clock;
    environment.preview = preview;
    environment.narrationLevels = levels;
    environment.transcriber = transcriber;
    environment.reveal = reveal;
    environment.languageModel = languageModel;
    environment.folderWatcher = std::make_shared<InotifyFolderWatcher>();
    auto model = std::make_unique<EditorModel>(folderPath.isEmpty() ? folder : folderPath, environment);
    clock->advance(0);
    return model;
}

bool pumpUntil(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    // Sleeps only until the next event: work handed between threads (a network reply's upload
    // data, a job's queued results) moves at the pace of its events, not of a fixed nap. The
    // tick asks again after state no event announces, such as another thread's flag.
    QTimer tick;
    tick.start(2);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

int runShell(const QString& script, const QString& folder) {
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    shell.waitForFinished(10000);
    return shell.exitCode();
}

} // namespace vistrel
