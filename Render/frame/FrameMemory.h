#pragma once

namespace vistrel {

// Keeps the memory of freed frames in the process for the next ones. A frame's images are
// large (8 MB at 1080p, 33 MB at 2160p); by default the C library gives every block above
// 128 KB (rising with use) its own mapping and returns it to the kernel when freed, and trims
// the heap's free top, so each new image faults in fresh zeroed pages. On the virtual machines
// we measure on a page fault costs more than drawing the page: a 1080p frame with motion blur
// took 370 ms instead of 36 ms. Blocks up to 32 MB (the C library's limit) then come from the
// heap, and up to 512 MB of freed heap stays mapped for reuse. Process-wide; safe to call
// more than once and from any thread.
void reuseFreedFrameMemory();

} // namespace vistrel
