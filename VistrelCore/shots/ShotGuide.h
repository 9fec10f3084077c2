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
// crop (dropped when outside it), titled with the mark's text or "Step <label>".
std::vector<GuideStep> steps(const Shot& shot, const QString& imagePath, double time);

// Replaces the steps showing `imagePath` in the project's guide (made when missing) by the
// shot's steps, after the latest remaining step. Gives how many steps it added; never fails.
int addSteps(const Shot& shot, const QString& imagePath, Project& project);

} // namespace ShotGuide
} // namespace vistrel
