#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>

namespace vistrel {

// A shared library the programs call through stubs and open on the first call of any of its
// functions (cmake/LazyLibraries.cmake writes the stubs and one record per library).
struct LazyLibrary {
    const char* soname;
    const char* const* names;    // the functions' names, in slot order
    const char* const* versions; // the version each name had in the library the build saw; "" for none
    void** slots;                // the stubs jump through these: a resolver entry until first called
    std::size_t count;
    std::once_flag opened;
    void* handle;
    std::string openProblem; // why dlopen failed, set once with the handle
    std::once_flag checked;  // bound once by the check of every function (LibraryCheck.h)
    std::optional<std::string> checkProblem;
};

// Opens `library` if need be and binds every one of its functions now, so none is looked up at
// its first call; why it could not, in plain words, naming the library (and the function).
std::optional<std::string> bindLazyLibrary(LazyLibrary& library);

} // namespace vistrel

// Called by a stub's first call: opens the library if need be, fills the slot and returns the
// function's address. What needs a library checks first that it binds (LibraryCheck.h), so a
// library or function that cannot be found here ends the program with a message, as a missing
// library would have at start.
extern "C" void* vistrel_resolve_lazy_symbol(vistrel::LazyLibrary* library, unsigned index);
