#pragma once

// The libraries opened on first use (FFmpeg, OpenCV, Tesseract, PocketSphinx, PulseAudio) are
// checked on the pool once the first screen is up (opening them all would compete with drawing
// it); each use a missing one turns off is told in
// one sentence naming the library. What needs that library refuses from then on with the same
// sentence (VistrelCore/lazy/LibraryCheck.h).

#include <QString>

#include <functional>
#include <vector>

namespace vistrel {

struct LibraryProblem;

// One sentence per use the problems turn off, in a fixed order; nothing when there are none.
QString libraryCheckNotice(const std::vector<LibraryProblem>& problems);

// A while after the first window is painted, when the rest of the first screen (the welcome tour
// over the Hub) is drawn too, checks every library on the pool and hands `tell` the notice on the
// main thread, if any.
void checkLibrariesAfterFirstWindow(std::function<void(const QString&)> tell);

} // namespace vistrel
