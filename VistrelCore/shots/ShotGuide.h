#pragma once

#include "VistrelCore/guides/GuideStep.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/shots/Shot.h"

#include <QString>

#include <vector>

namespace vistrel {

// Turns a shot's step marks into guide steps that show the shot's picture.
namespace ShotGuide {

// "guide-shots/<UPPER-CASE UUID>.png": where the shot's picture goes inside a project package.
QString imagePath(const Shot& shot);

// One step per step mark, in mark order, at `time`, pointing at the mark's centre within the
// crop (dropped when outside it), titled with the mark's text, else the text of the nearest text
// mark around it, else "Step <label>".
std::vector<GuideStep> steps(const Shot& shot, const QString& imagePath, double time);

// Replaces the steps showing `imagePath` in the project's guide (made when missing) by the
// shot's steps, after the latest remaining step. Gives how many steps it added; never fails.
int addSteps(const Shot& shot, const QString& imagePath, Project& project);

// Whether the step shows a shot's picture (made by addSteps) rather than the recording.
bool isShotStep(const GuideStep& step);

// `rebuilt` with the steps of `current` that show shots put back in their order, each after the
// rebuilt steps up to its time: a guide built again from the clicks keeps what shots added.
Guide keepingShotSteps(Guide rebuilt, const Guide& current);

} // namespace ShotGuide
} // namespace vistrel
