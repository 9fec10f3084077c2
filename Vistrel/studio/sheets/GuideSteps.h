#pragma once

#include "VistrelCore/guides/Guide.h"
#include "VistrelCore/project/NRect.h"

#include <QCoreApplication>
#include <QString>
#include <QUuid>

#include <optional>

namespace vistrel {

struct InputLog;
class TimeMap;

// The guide editor's changes of a guide and its helpers, as pure functions on values, so the
// sheet only binds them to controls.
namespace GuideSteps {

// The part of the step's picture that its screenshot shows, in whole-picture coordinates 0...1:
// all of it, or the renderer's 16:10 window 0.55 of the width wide around the marker of a zoomed
// step. `pictureAspect` is the width over the height of the picture the step is cut from (the
// stored picture's own for a step from a shot, else the recording's).
NRect visibleRegion(const GuideStep& step, double pictureAspect);

// A rectangle drawn on the shown screenshot (0...1 of it) in whole-picture coordinates.
NRect redactionInPicture(const NRect& drawn, const NRect& visible);

// Merges the step at `index` with the next one: the next step goes, and its title (bold labels
// kept) and its detail are appended to the step's detail after " Then ". Nothing on the last step.
void mergeWithNext(Guide& guide, int index);

// How many of the writer's changes a rebuild that gives `rebuilt` would undo: each step of
// `current` that no rebuilt step equals (ids aside: changed, added, merged into), each rebuilt
// step that `current` lacks (deleted, merged away), and each step moved out of its order. Steps
// from shots are kept, not lost.
int lostChanges(const Guide& current, const Guide& rebuilt);

// Removes every step with this id.
void remove(Guide& guide, const QUuid& id);

// Moves the step at `from` so it lands at position `to` (of the list without it).
void move(Guide& guide, int from, int to);

// Appends a new step "New step" at recording time `sourceTime`, with the cursor there as its
// marker (none while the cursor is off the recorded area), then sorts the steps by time (stable,
// so it follows steps of the same time).
void addStep(Guide& guide, double sourceTime, const InputLog& log);

// The step with this id, or none.
GuideStep* find(Guide& guide, const QUuid& id);
const GuideStep* find(const Guide& guide, const QUuid& id);

// "From a shot" for a step with its own picture; else its output time as m:ss.
QString timeLabel(const GuideStep& step, const TimeMap& map);

} // namespace GuideSteps
} // namespace vistrel
