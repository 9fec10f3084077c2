#pragma once

// Where the recorded picture changed while the user typed and clicked, read from the screen
// video: it says where typed text went when the desktop could not (a terminal, a canvas), and
// which clicks changed nothing. Positions are fractions of the picture, origin top left, as in
// the input log.

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/NRect.h"

#include <QImage>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel::ScreenChanges {

// A frame of the screen video at a time; nothing when it can't be had.
using FrameAt = std::function<std::optional<QImage>(double seconds)>;

// The box around what differs between two pictures of the same size (video noise aside);
// absent when they look alike or their sizes differ.
std::optional<NRect> changedBox(const QImage& before, const QImage& after);
// The boxes around each place that differs on its own (changes a block or so apart are one
// place), top to bottom; none when the pictures look alike or their sizes differ.
std::vector<NRect> changedPlaces(const QImage& before, const QImage& after);

// Makes a reader of the screen video's frames for one thread: each call gives one of its own.
using FrameSource = std::function<FrameAt()>;

// Gives each typing key the desktop left without a text focus the centre of what changed on
// screen as it went in (a change the size of a few words, not a page that scrolled), says of
// each left click whether the picture changed within a second of it, and gives the wheel steps
// of each scroll the box around what it moved. The frames are asked for in
// time order, each once, so a video decoder behind `frameAt` only ever moves forward.
void read(InputLog& log, const FrameAt& frameAt);
// The same, the take cut into up to `threads` stretches read side by side, each by a reader of
// its own from `readers`.
void read(InputLog& log, const FrameSource& readers, int threads);

} // namespace vistrel::ScreenChanges
