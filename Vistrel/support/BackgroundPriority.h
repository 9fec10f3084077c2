#pragma once

// Lowers the calling thread's priority (raises its nice value by `niceness`, 1...19) for the
// rest of its life, so the work on it yields to the user's: the Studio opening after a take, a
// take, playback. Threads it starts from then on inherit it. Linux only lets a thread be raised
// back with privileges, so only threads of the work's own are lowered, never a pool's.
namespace vistrel {

// The niceness of the work after a take (its voice levelled, its picture read): below the Studio
// opening on it, above the library's organising (19). A benchmark waits for the threads at it to end.
constexpr int kAfterTakeNiceness = 10;

void lowerThisThread(int niceness);

} // namespace vistrel
