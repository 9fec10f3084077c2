#include "Vistrel/capture/RecordingRecovery.h"

#include "Render/media/MediaInfo.h"
#include "Render/recording/RecordingFinalization.h"
#include "Render/media/FastStartRewrite.h"
#include "Vistrel/capture/TakeLog.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/FileSystemError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace vistrel::RecordingRecovery {

namespace {

const QStringList& takeFiles() {
    static const QStringList files = {QStringLiteral("screen.mov"), QStringLiteral("mic.mov"), QStringLiteral("mic.m4a"),
                                      QStringLiteral("camera.mov")};
    return files;
}

// The take's files as ordinary QuickTime files; a file that cannot be rewritten (a torn last
// fragment, too little space) stays as it was and is read as it is.
void rewriteFragmentedFiles(const ProjectPackage& package) {
    for (const QString& name : takeFiles()) {
        const QString path = package.fileURL(name);
        if (QFileInfo(path).isFile()) rewriteAsFastStart(path);
    }
}

std::optional<ProjectPackage> recovered(const ProjectPackage& package) {
    Project project;
    try {
        project = package.load();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (project.state != RecordingState::recording) return std::nullopt;
    rewriteFragmentedFiles(package);
    project.state = RecordingState::recovered;
    project.media.microphone.reset();
    for (const QString& name : {QStringLiteral("mic.mov"), QStringLiteral("mic.m4a")}) {
        if (isUsableRecordingFile(package.fileURL(name))) {
            project.media.microphone = name;
            break;
        }
    }
    project.media.camera.reset();
    if (isUsableRecordingFile(package.fileURL(QStringLiteral("camera.mov")))) project.media.camera = QStringLiteral("camera.mov");
    const InputLog log = package.loadInterruptedInputLog(project);
    finalizeRecording(package, project, log, StopMethod::remote);
    // What the recovery found, for the Studio's "Open recording log"; a take stopped before it
    // wrote its own log has none. A device the take did not record has no line, as in a take's
    // own log.
    if (!QFileInfo::exists(package.fileURL(TakeLog::fileName))) {
        const auto recorded = [&package](const QStringList& names) {
            return std::any_of(names.begin(), names.end(),
                               [&package](const QString& name) { return QFileInfo::exists(package.fileURL(name)); });
        };
        QStringList lines = {TakeLog::headerLine(QCoreApplication::applicationVersion(), QDateTime::currentDateTime()),
                             QStringLiteral("recovered after an unexpected quit")};
        if (recorded({QStringLiteral("mic.mov"), QStringLiteral("mic.m4a")}))
            lines << QStringLiteral("microphone file: ") + project.media.microphone.value_or(QStringLiteral("none usable"));
        else
            lines << QStringLiteral("microphone: none recorded");
        if (recorded({QStringLiteral("camera.mov")}))
            lines << QStringLiteral("camera file: ") + project.media.camera.value_or(QStringLiteral("none usable"));
        lines << TakeLog::endedByQuitLine();
        TakeLog::write(package.url, lines, TakeLog::LineEnd::final);
    }
    return package;
}

} // namespace

bool isUsableRecordingFile(const QString& path) {
    if (!QFileInfo(path).isFile()) return false;
    try {
        if (MediaInfo::probe(path).tracks.empty()) return false;
        const double seconds = measureScreenRecording(path).durationSeconds;
        return std::isfinite(seconds) && seconds > kShortestUsableSeconds;
    } catch (const std::exception&) {
        return false;
    }
}

QString freeSetAsidePath(const QString& packagePath) {
    const QFileInfo info(packagePath);
    const QDir folder = info.dir();
    const QString base = info.completeBaseName();
    for (int number = 1;; ++number) {
        const QString name = number == 1 ? base : QStringLiteral("%1 %2").arg(base).arg(number);
        const QString candidate = folder.filePath(name + QLatin1Char('.') + setAsideExtension);
        // A dangling link takes a name as well.
        if (!QFileInfo(candidate).exists() && !QFileInfo(candidate).isSymLink()) return candidate;
    }
}

std::vector<ProjectPackage> candidates(const QString& projectsFolder, const std::optional<QString>& skipping) {
    const std::optional<QString> skip = skipping ? std::optional(QDir::cleanPath(QFileInfo(*skipping).absoluteFilePath()))
                                                 : std::nullopt;
    std::vector<ProjectPackage> packages;
    for (const ProjectPackage& package : ProjectStore::listProjectsOrEmpty(projectsFolder)) {
        if (!skip || QDir::cleanPath(QFileInfo(package.url).absoluteFilePath()) != *skip) packages.push_back(package);
    }
    return packages;
}

Result recoverInterruptedRecordings(const std::vector<ProjectPackage>& packages) {
    Result result;
    const auto leave = [&result](const ProjectPackage& package, const FileSystemError& error) {
        result.left.push_back(package.url);
        if (result.leftReason.isEmpty()) result.leftReason = error.description();
    };
    for (const ProjectPackage& package : packages) {
        try {
            if (std::optional<ProjectPackage> done = recovered(package)) result.recovered.push_back(*done);
        } catch (const FileSystemError& error) {
            // A write that failed (a full disk, a read-only folder) says nothing of the take:
            // every write is atomic, so the package is as it was, and the next launch tries again.
            leave(package, error);
        } catch (const std::exception&) {
            const QString target = freeSetAsidePath(package.url);
            if (QDir().rename(package.url, target)) result.setAside.push_back(target);
            else leave(package, FileSystemError::moving(package.url, target));
        }
    }
    return result;
}

Result recoverInterruptedRecordings(const QString& projectsFolder, const std::optional<QString>& skipping) {
    return recoverInterruptedRecordings(candidates(projectsFolder, skipping));
}

std::optional<QString> notice(const Result& result) {
    QStringList sentences;
    if (!result.recovered.empty())
        sentences << QCoreApplication::translate("RecordingRecovery", "Recovered %n recordings after an unexpected quit.",
                                                 nullptr, int(result.recovered.size()));
    if (!result.setAside.empty())
        sentences << QCoreApplication::translate("RecordingRecovery",
                                                 "%n interrupted recordings couldn't be recovered. The files were kept "
                                                 "in “%1” in your projects folder.",
                                                 nullptr, int(result.setAside.size()))
                         .arg(QFileInfo(result.setAside.front()).fileName());
    if (!result.left.empty())
        sentences << QCoreApplication::translate("RecordingRecovery",
                                                 "%n interrupted recordings couldn't be recovered now: %1 They are "
                                                 "kept as they were and tried again at the next launch.",
                                                 nullptr, int(result.left.size()))
                         .arg(result.leftReason);
    if (sentences.isEmpty()) return std::nullopt;
    return sentences.join(QLatin1Char(' '));
}

} // namespace vistrel::RecordingRecovery
