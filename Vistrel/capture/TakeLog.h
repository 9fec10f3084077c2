#pragma once

// The texts of a take that the recorder writes and shows: the lines of "recording-log.txt", the
// verdicts on the microphone and camera files, the notice after a finished take, and the input
// log without the application's own hot keys. Pure functions, any thread.

#include "VistrelCore/engine/StopMethod.h"
#include "VistrelCore/inputs/InputLog.h"

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace vistrel::TakeLog {

inline const QString fileName = QStringLiteral("recording-log.txt");

// "Vistrel 1.0 recording log, 2026-12-17 05:56:01 +0000" ("?" for an unknown version).
QString headerLine(const QString& version, const QDateTime& now);
// "target: Display 1920×1080 1920x1080 @30fps systemAudio=false"
QString targetLine(const QString& targetDescription, QSize pixelSize, int frameRate, bool systemAudio);
// "microphone permission: granted, device id: rigsine", or "microphone: none selected".
QString microphoneLine(const std::optional<QString>& permissionStatus, const std::optional<QString>& deviceID);
QString stoppedViaLine(StopMethod method);
// The line of a take nothing stopped: the application ended during it.
QString endedByQuitLine();

// The problem with a microphone that was recorded: none when it handed back a file and
// delivered sound.
std::optional<QString> microphoneVerdict(bool handedBackFile, int buffersReceived, const QString& deviceName);
std::optional<QString> cameraVerdict(bool handedBackFile);

// "microphone failed during the take: The microphone stopped working: Connection terminated."
QString streamFailureLine(const QString& stream, const QString& sentence);

// The sentences shown after a saved take, in order, absent ones left out. A microphone that
// failed part-way, its narration so far kept, says so without calling the take unnarrated.
QStringList noticeLines(const std::optional<QString>& micProblem, bool narrationKept,
                        const std::optional<QString>& cameraProblem, const std::optional<QString>& systemAudioProblem,
                        const QStringList& deviceNotes);

// `log` without the key events whose shortcut is one of `hotKeyLabels`; the others keep order.
InputLog withoutHotKeys(InputLog log, const QStringList& hotKeyLabels);

// The lines joined with line feeds, written atomically as UTF-8 into the package folder; answers
// whether that worked. A take's own log has no final line feed; the log recovery writes has one.
enum class LineEnd { none, final };
bool write(const QString& packageFolder, const QStringList& lines, LineEnd end = LineEnd::none);

// The start gate's refusal when the disk holds less than 2 GiB.
QString diskSpaceRefusal(qint64 freeBytes);

} // namespace vistrel::TakeLog
