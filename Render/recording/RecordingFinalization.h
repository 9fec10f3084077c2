#pragma once

#include "VistrelCore/recording/RecordingFinalizer.h"

#include <stop_token>

namespace vistrel {

// The length of a screen recording (where its last track ends) and the picture size of its
// first video track. Throws MediaError when the file cannot be opened or read.
RecordingFinalizer::ScreenMeasurement measureScreenRecording(const QString& path);

// `log` with what the screen recording at `screen` showed of its clicks and typing
// (ScreenChanges::read, a long take in a few stretches at once); as it is when the file can't be
// read. Once `stop` is asked for no more frames are decoded: the looks left see no picture.
InputLog readScreenChanges(const QString& screen, InputLog log, std::stop_token stop = {});

// When a take's picture is read for its clicks and typing: before the zooms are planned, or
// later, by the take's own scan once its Studio shows (which plans them again).
enum class ScreenReading { now, later };

// RecordingFinalizer::finalize with the screen file measured by measureScreenRecording, the log
// read by readScreenChanges first unless that is for `later`, and the presses the desktop could
// not name named from the picture (PressText) where the screen was seen at the press: `unseen`
// are the stretches no picture was grabbed in.
void finalizeRecording(const ProjectPackage& package, Project& project, const InputLog& log, StopMethod stop,
                       ScreenReading reading = ScreenReading::now, const std::vector<TimeRange>& unseen = {});

} // namespace vistrel
