#pragma once

namespace vistrel {

// Empties the caches of what frames are drawn from: backgrounds, stages and bubble art,
// wallpapers, captions, pointers and clicks, and the reduced pictures of recent frames. For when no window shows frames any
// more (the last Studio has closed): a long session then holds what it held after its first
// Studio, not the art of every project it opened. What is needed again is drawn again; a drawing
// under way when they are emptied still reaches the threads waiting for it. Any thread.
void dropDrawnArt();

} // namespace vistrel
