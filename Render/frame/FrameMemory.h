#pragma once

#include <QImage>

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

// Whether the freed heap that reuseFreedFrameMemory keeps is held (the default) or, with no frame
// work under way, given back as it is freed. Only a free can shrink a thread's heap, and only
// past this threshold, so the threshold must fall before the work's frames are freed (as its
// window starts to close), not after: giveBackFreedMemory cannot reach a thread heap's free top.
// Holding again when work starts keeps its frames from faulting in fresh pages. Any thread.
void holdFreedFrameMemory(bool hold);

// Lets all threads share a few heaps instead of one each (the C library's default makes up to
// eight per core). A long-running process whose takes, Studios and exports each start threads of
// their own would otherwise keep the freed frames of every one of those heaps, scattered so that
// little of it can be given back: measured, ~110 MiB more held after each take and its Studio
// with a heap per thread, and no growth over five with two, at no measurable cost to an export.
// Call first thing in main(), before any thread starts; a MALLOC_ARENA_MAX from the user wins.
void shareThreadHeaps();

// Hands the freed memory that reuseFreedFrameMemory keeps back to the system, from the heaps of
// every thread (each thread that drew or encoded frames has a heap of its own, which keeps its
// freed frames too). For the end of work that made many frames, so that what it used is not
// held for good: a take, a closed Studio, an export. Also takes back every request for huge pages
// over the process's memory (the encoder's, the canvases'), which would outlive the blocks they
// were made for and fill the small blocks later put there out to whole 2 MB pages; work under way
// keeps the huge pages it has. Takes a few milliseconds; any thread.
void giveBackFreedMemory();

// An uninitialised premultiplied ARGB image to draw a frame into. The motion blurs walk a frame
// down its columns, one page per row: at 2160p a column crosses 2,160 pages of 4 KB, more than
// the processor's TLB holds. So a canvas of 16 MB or more asks the kernel for huge pages
// (where it hands them out on request) over the part of it that whole huge pages cover; the
// canvas fills those pages itself, so they cost no memory beyond its own.
QImage frameCanvas(QSize size);

} // namespace vistrel
