#pragma once

// Adds the recording of another project, or a plain video file, before or after the recording
// of an open project. The documents and input logs are merged by ProjectJoiner; this writes one
// new media file per kind into the open project's package, copies the other recording's cursor
// images and saves the merged log, all under a fresh join tag ("joined-<n>"), so no existing file
// of the package is ever replaced. Every file is written under a hidden temporary name first and
// moved to its final name only when all of them are complete; a join that fails or is stopped
// removes what it wrote and leaves the package as it was. The project document is not written:
// the caller applies the returned project (apply) or discards the join's files (discardFiles).
//
// join runs on any thread; apply and discardFiles are meant for the thread that owns the
// document, so the comparison with the current project cannot race with an edit.

#include "Render/join/MediaJoinFailure.h"
#include "Render/join/MediaJoinSegment.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/look/JoinPoint.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectJoiner.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace vistrel::MediaJoiner {

// The recording to add.
struct Input {
    Project project;
    InputLog log;
    // The file to read for a media or cursor image name of `project` and `log`; nothing when
    // there is none (or the name would leave the recording's package).
    std::function<std::optional<QString>(const QString& name)> file;

    // Throws the load error of the package's document; an unreadable log reads as empty.
    static Input fromPackage(const ProjectPackage& package);
    // A video file as a screen recording with its own sound and no input. Throws MediaError when
    // the file cannot be read, VistrelError::missingMedia when it has no picture or lasts no
    // more than 0.05 s.
    static Input fromVideo(const QString& path);
};

struct Result {
    Project project; // the base with the joined timeline and the new media names
    InputLog inputLog;
};

using FreeSpace = std::function<std::optional<std::int64_t>(const QString& path)>;

// Throws Failure when the join is refused (nothing written), the errors of the media writers,
// CancellationError when `stop` is requested, and VistrelError::exportFailed when the finished
// files cannot be moved into place.
Result join(const Input& other, const Project& base, const InputLog& baseLog, const ProjectPackage& package,
            ProjectJoiner::Placement placement, JoinPoint::Transition transition, const FreeSpace& freeSpace,
            const Progress& progress = {}, std::stop_token stop = {});

// Bytes available on the volume of `path`; nothing when unknown.
std::optional<std::int64_t> freeSpace(const QString& path);

// The joined project adapted to edits made while the join ran; nothing when those edits
// changed the recording itself (its media, duration or capture).
std::optional<Project> apply(const Project& joined, const Project& current, const Project& base, const Input& other,
                             ProjectJoiner::Placement placement, JoinPoint::Transition transition);

// Removes the files of the join that made `joined`, except those `current` uses. Never fails.
void discardFiles(const Project& joined, const Project& current, const QString& packageFolder);

// The source sizes plus half again plus 200 MB of room for the writers.
std::int64_t neededSpace(const std::vector<std::optional<QString>>& files);

// The smallest n from 1 that no file of the folder uses ("...-joined-<n>." or "joined-<n>-...").
int nextJoinNumber(const QString& packageFolder);

QString renamedCursorImage(const QString& oldName, const QString& tag);

// A named file of the package, when it exists: packageFile of the name.
std::optional<QString> existingFile(const std::optional<QString>& name, const QString& packageFolder);

// The existing file `name` directly inside the package, links resolved; nothing for a name that
// is not a single path component or resolves outside the package.
std::optional<QString> packageFile(const QString& name, const QString& packageFolder);

} // namespace vistrel::MediaJoiner
