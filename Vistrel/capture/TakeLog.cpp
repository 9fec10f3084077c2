#include "Vistrel/capture/TakeLog.h"

#include "Render/join/MediaJoinFailure.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"

#include <QDir>
#include <QSet>
#include <QTimeZone>

#include <algorithm>

namespace vistrel::TakeLog {

QString headerLine(const QString& version, const QDateTime& now) {
    const QString stamp = now.toTimeZone(QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return QStringLiteral("Vistrel %1 recording log, %2 +0000").arg(version.isEmpty() ? QStringLiteral("?") : version, stamp);
}

QString targetLine(const QString& targetDescription, QSize pixelSize, int frameRate, bool systemAudio) {
    return QStringLiteral("target: %1 %2x%3 @%4fps systemAudio=%5")
        .arg(targetDescription)
        .arg(pixelSize.width())
        .arg(pixelSize.height())
        .arg(frameRate)
        .arg(systemAudio ? QStringLiteral("true") : QStringLiteral("false"));
}

QString microphoneLine(const std::optional<QString>& permissionStatus, const std::optional<QString>& deviceID) {
    if (!deviceID) return QStringLiteral("microphone: none selected");
    return QStringLiteral("microphone permission: %1, device id: %2")
        .arg(permissionStatus.value_or(QStringLiteral("unknown")), *deviceID);
}

QString stoppedViaLine(StopMethod method) {
    return QStringLiteral("stopped via: ") + enumText(method);
}

QString endedByQuitLine() {
    return QStringLiteral("stopped via: nothing; the take ended when Vistrel quit");
}

std::optional<QString> microphoneVerdict(bool handedBackFile, int buffersReceived, const QString& deviceName) {
    if (handedBackFile && buffersReceived > 0) return std::nullopt;
    if (buffersReceived > 0)
        return QStringLiteral("Microphone audio couldn't be saved. Details are in recording-log.txt in the project.");
    return QStringLiteral("No sound arrived from “%1”. Check the input in the sound settings, or pick another microphone.")
        .arg(deviceName);
}

std::optional<QString> cameraVerdict(bool handedBackFile) {
    if (handedBackFile) return std::nullopt;
    return QStringLiteral("The camera recording couldn't be saved. Details are in recording-log.txt in the project.");
}

QString streamFailureLine(const QString& stream, const QString& sentence) {
    return stream + QStringLiteral(" failed during the take: ") + sentence;
}

QStringList noticeLines(const std::optional<QString>& micProblem, bool narrationKept,
                        const std::optional<QString>& cameraProblem, const std::optional<QString>& systemAudioProblem,
                        const QStringList& deviceNotes) {
    QStringList lines;
    if (micProblem) lines << (narrationKept ? QString() : QStringLiteral("Recorded without narration. ")) + *micProblem;
    if (cameraProblem) lines << *cameraProblem;
    if (systemAudioProblem) lines << *systemAudioProblem;
    lines << deviceNotes;
    return lines;
}

InputLog withoutHotKeys(InputLog log, const QStringList& hotKeyLabels) {
    const QSet<QString> labels(hotKeyLabels.begin(), hotKeyLabels.end());
    std::erase_if(log.keys, [&](const KeyEvent& key) { return key.shortcut && labels.contains(*key.shortcut); });
    return log;
}

bool write(const QString& packageFolder, const QStringList& lines, LineEnd end) {
    QByteArray text = lines.join(QLatin1Char('\n')).toUtf8();
    if (end == LineEnd::final) text += '\n';
    try {
        FileOperations::writeFileAtomically(QDir(packageFolder).filePath(fileName), text);
        return true;
    } catch (const FileSystemError&) {
        return false;
    }
}

QString diskSpaceRefusal(qint64 freeBytes) {
    return QStringLiteral("Not enough free disk space to record (%1 left). Free up at least 2 GB and try again.")
        .arg(MediaJoiner::Failure::byteCountText(freeBytes));
}

} // namespace vistrel::TakeLog
