// The application's export road against the command-line tool, in one run on one machine, and
// the export sheet's estimates against what the exports then measure.
//
// The sample project (12 s) is exported with three destination presets: through the app's
// export queue (the same job the export sheet queues) and through `vistrel export` with the same
// settings. For each preset it prints the sheet's size and time estimates, the measured size and
// time of the app's export, their ratios, the command's time and the app's time over the
// command's. Both roads call the same exporter, so the last ratio should stay near 1.
//
// Usage: bench_export_queue [--presets=N] (the first N of the three; all by default)

#include "Vistrel/exporting/ExportChoice.h"
#include "Vistrel/exporting/ExportJobs.h"
#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/exporting/ExportTexts.h"
#include "Render/sample/SampleVideo.h"
#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/recording/SampleProject.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace vistrel;

namespace {

struct Measured {
    double seconds = 0;
    qint64 bytes = 0;
    bool ok = false;
};

Measured exportThroughQueue(const Project& project, const ProjectPackage& package, const ExportSettings& settings,
                            const QString& destination) {
    ExportQueue queue;
    QEventLoop loop;
    QObject::connect(&queue, &ExportQueue::jobsChanged, &loop, [&] {
        if (queue.running().empty()) loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    const QUuid id = ExportJobs::enqueue(queue, {project, package, settings, destination, std::nullopt, {}});
    loop.exec();
    Measured measured;
    measured.seconds = timer.nsecsElapsed() / 1e9;
    measured.ok = queue.job(id)->status == ExportQueue::Job::Status::done;
    if (!measured.ok) std::fprintf(stderr, "app export failed: %s\n", qPrintable(queue.job(id)->failure));
    measured.bytes = QFileInfo(destination).size();
    return measured;
}

Measured exportThroughCommand(const QString& packagePath, const ExportSettings& settings, const QString& destination) {
    QStringList arguments{QStringLiteral("export"), packagePath, QStringLiteral("--format"), fileExtension(settings.format),
                          QStringLiteral("--out"), destination};
    if (settings.format == ExportSettings::Format::gif) {
        arguments << QStringLiteral("--fps") << QString::number(settings.gifFrameRate);
    } else {
        arguments << QStringLiteral("--codec")
                  << (settings.codec == ExportSettings::Codec::hevc ? QStringLiteral("hevc") : QStringLiteral("h264"))
                  << QStringLiteral("--height") << QString::number(settings.height) << QStringLiteral("--fps")
                  << QString::number(settings.frameRate);
    }
    QProcess command;
    command.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    command.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    command.start(QStringLiteral(VISTREL_CLI_EXECUTABLE), arguments);
    command.waitForFinished(-1);
    Measured measured;
    measured.seconds = timer.nsecsElapsed() / 1e9;
    measured.ok = command.exitStatus() == QProcess::NormalExit && command.exitCode() == 0;
    measured.bytes = QFileInfo(destination).size();
    return measured;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int presetCount = 3;
    for (const QString& argument : app.arguments())
        if (argument.startsWith(QStringLiteral("--presets="))) presetCount = argument.mid(10).toInt();

    QTemporaryDir folder;
    const ProjectPackage package = SampleProject::create(folder.path(), RecordingPreset(), [](const QString& path) {
        writeSampleVideo(path);
    });
    const Project project = package.load();
    const double duration = project.timeMap().outputDuration();

    const QStringList presets{QStringLiteral("YouTube 1080p60"), QStringLiteral("X / Twitter"),
                              QStringLiteral("Docs / README GIF")};
    std::printf("sample project: %.1f s of output\n\n", duration);
    std::printf("%-18s %12s %12s %6s %9s %9s %6s %9s %8s\n", "preset", "est. bytes", "bytes", "ratio", "est. time",
                "app time", "ratio", "cli time", "app/cli");
    for (int i = 0; i < std::min(presetCount, int(presets.size())); ++i) {
        ExportChoice choice(ExportChoice::Start::standard);
        choice.setProject(project, duration);
        choice.prepare();
        choice.choosePreset(presets[i]);
        const ExportSettings settings = choice.settings();
        const QString extension = fileExtension(settings.format);
        const Measured app = exportThroughQueue(choice.exportProject(), package, settings,
                                                QDir(folder.path()).filePath(QStringLiteral("app%1.%2").arg(i).arg(extension)));
        const Measured cli = exportThroughCommand(package.url, settings,
                                                  QDir(folder.path()).filePath(QStringLiteral("cli%1.%2").arg(i).arg(extension)));
        if (!app.ok || !cli.ok) {
            std::fprintf(stderr, "%s: an export failed\n", qPrintable(presets[i]));
            return 1;
        }
        const double estimatedBytes = double(choice.totalBytes());
        const double estimatedSeconds = choice.totalSeconds();
        std::printf("%-18s %12.0f %12lld %6.2f %9.1f %9.1f %6.2f %9.1f %8.2f\n", qPrintable(presets[i].left(18)),
                    estimatedBytes, static_cast<long long>(app.bytes), app.bytes / estimatedBytes, estimatedSeconds,
                    app.seconds, app.seconds / estimatedSeconds, cli.seconds, app.seconds / cli.seconds);
    }
    return 0;
}
