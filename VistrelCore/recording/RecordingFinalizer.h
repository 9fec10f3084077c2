#pragma once

// Turns the raw files of a take into a project that opens in the editor: measures the screen
// recording, refuses one that is too short, fills in its length and pixel size, cuts the stop
// gesture off the end, plans the automatic zooms, builds the guide and the suggested title and
// chapters, marks the project ready and saves the input log and the project into the package.
// Called once at the end of every stopped take and for every take recovered after a crash.
//
// Runs on the caller's thread; the caller keeps the package to itself meanwhile.

#include "VistrelCore/engine/StopMethod.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace vistrel::RecordingFinalizer {

// A screen recording of this length or less is treated as missing.
inline constexpr double kShortestRecording = 0.2;
// A proposed trim this close to the end is not worth a trim.
inline constexpr double kSmallestTrim = 0.05;

// What finalizing needs to know of the screen file.
struct ScreenMeasurement {
    double durationSeconds = 0;
    // The first video track's picture size; absent when the file has no video track.
    std::optional<QSize> pixelSize;

    bool operator==(const ScreenMeasurement&) const = default;
};

// Measures the screen file at the path; throws when the file cannot be opened or read.
using ScreenMeasurer = std::function<ScreenMeasurement(const QString& path)>;

// Finalizes `project` (changed in place) from the package's screen file and `log`. Throws the
// first failure among measuring the screen file, the too-short test
// (VistrelError::missingMedia "screen recording (too short)"), saving the input log and saving
// the project; what was written before a failure stays, and `project` may hold part of the
// changes. The project is not saved when the input log fails.
void finalize(const ProjectPackage& package, Project& project, const InputLog& log, StopMethod stop,
              const ScreenMeasurer& measure);

// When more is known of a finalized take's log than at its finalizing (what the picture showed
// of its clicks and typing, which only the zooms are planned from): the project's zooms, while
// still what `before` plans (ids aside), are planned again from `after`; zooms the user changed
// stay. Answers whether they changed.
bool planZoomsAgain(Project& project, const InputLog& before, const InputLog& after);

} // namespace vistrel::RecordingFinalizer
