#pragma once

// Takes that ended without their stop (the application was killed or crashed) are finished at the
// next launch: every package whose project still says "recording" gets its fragmented files
// rewritten as ordinary ones where they can be, keeps the microphone and camera files that hold
// more than half a second, and is finalized as a take stopped remotely, in the state "recovered".
// A take that cannot be finished is set aside under a free "<name>.vistrel-unrecoverable" folder,
// which the library no longer lists and later launches no longer try; one whose finishing could
// not be written (a full disk) stays as it was, for the next launch.
//
// Runs on the caller's thread (the launch sequence, before hot keys and the updater start).
// Never throws.

#include "VistrelCore/project/ProjectPackage.h"

#include <QString>

#include <optional>
#include <vector>

namespace vistrel::RecordingRecovery {

inline const QString setAsideExtension = QStringLiteral("vistrel-unrecoverable");
// A microphone or camera file must be longer than this to be used.
inline constexpr double kShortestUsableSeconds = 0.5;

struct Result {
    // In the order the projects folder lists them.
    std::vector<ProjectPackage> recovered;
    // The new folder of every take set aside.
    std::vector<QString> setAside;
    // The folder of every take left as it was for the next launch: a write or the move aside
    // failed (a full disk, a read-only folder); with the first one's reason.
    std::vector<QString> left;
    QString leftReason;
};

// Recovers the interrupted takes in `projectsFolder`, leaving `skipping` (the take the recorder
// holds, if any) alone.
Result recoverInterruptedRecordings(const QString& projectsFolder, const std::optional<QString>& skipping = std::nullopt);

// The same in two steps, for recovering on another thread while the recorder may start a take:
// the listing (cheap; made on the recorder's thread, so a take started later is never in it) and
// the recovery of the interrupted takes among the listed packages.
std::vector<ProjectPackage> candidates(const QString& projectsFolder, const std::optional<QString>& skipping);
Result recoverInterruptedRecordings(const std::vector<ProjectPackage>& packages);

// Whether the file exists, holds a track and lasts longer than half a second.
bool isUsableRecordingFile(const QString& path);

// "<folder>/<name>.vistrel-unrecoverable", else "<name> 2.vistrel-unrecoverable" and so on: the
// first name no item takes.
QString freeSetAsidePath(const QString& packagePath);

// The launch notice for a result: "Recovered 1 recordings after an unexpected quit." and the
// sentences on takes set aside and left for later; none when nothing happened.
std::optional<QString> notice(const Result& result);

} // namespace vistrel::RecordingRecovery
