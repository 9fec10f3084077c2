#pragma once

// FFmpeg is opened on first use (VistrelCore/lazy/LibraryCheck.h): whatever reads or writes media
// asks here first, so a missing FFmpeg library fails that one action with a sentence saying which
// library, instead of ending the program at the first call.

namespace vistrel {

// Whether FFmpeg's libraries all opened and bound. Any thread; the first caller checks them.
bool videoLibrariesUsable();
// Throws a MediaError naming the missing library, unless they are all there.
void requireVideoLibraries();

} // namespace vistrel
