#pragma once

#include <cstddef>
#include <mutex>

namespace vistrel {

// A shared library the programs call through stubs and open on the first call of any of its
// functions (cmake/LazyLibraries.cmake writes the stubs and one record per library).
struct LazyLibrary {
    const char* soname;
    const char* const* names; // the functions' names, in slot order
    void** slots;             // the stubs jump through these: a resolver entry until first called
    std::size_t count;
    std::once_flag opened;
    void* handle;
};

} // namespace vistrel

// Called by a stub's first call: opens the library if need be, fills the slot and returns the
// function's address. A library or function that cannot be found ends the program with a
// message, as a missing library would have at start.
extern "C" void* vistrel_resolve_lazy_symbol(vistrel::LazyLibrary* library, unsigned index);
