#include "VistrelCore/lazy/LazyLibrary.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace vistrel {
namespace {

// The library's handle, opened once whichever thread asks first; null when it cannot be opened.
void* openOnce(LazyLibrary& library, std::string* problem) {
    std::call_once(library.opened, [&library] {
        // Local: the library's own dependencies bind within it, and nothing it defines can take
        // the place of another library's functions.
        library.handle = dlopen(library.soname, RTLD_NOW | RTLD_LOCAL);
        if (!library.handle) {
            const char* reason = dlerror();
            library.openProblem = std::string("this computer could not load ") + library.soname;
            if (reason) library.openProblem += std::string(" (") + reason + ")";
        }
    });
    if (!library.handle && problem) *problem = library.openProblem;
    return library.handle;
}

// With the version the build saw, so a library of the same soname whose function changed
// (a new default version) fails here instead of being called with the old arguments.
void* lookUp(const LazyLibrary& library, unsigned index) {
    const char* version = library.versions[index];
    return *version ? dlvsym(library.handle, library.names[index], version) : dlsym(library.handle, library.names[index]);
}

std::string readableName(const char* name) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                                &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(name);
}

std::string missingFunction(const LazyLibrary& library, unsigned index) {
    std::string text = std::string(library.soname) + " on this computer has no function " +
                       readableName(library.names[index]);
    if (*library.versions[index]) text += std::string(" of version ") + library.versions[index];
    return text;
}

} // namespace

std::optional<std::string> bindLazyLibrary(LazyLibrary& library) {
    std::string problem;
    if (!openOnce(library, &problem)) return problem;
    for (unsigned index = 0; index < library.count; ++index) {
        void* address = lookUp(library, index);
        if (!address) return missingFunction(library, index);
        __atomic_store_n(&library.slots[index], address, __ATOMIC_RELEASE);
    }
    return std::nullopt;
}

} // namespace vistrel

extern "C" void* vistrel_resolve_lazy_symbol(vistrel::LazyLibrary* library, unsigned index) {
    if (index >= library->count) std::abort();
    std::string problem;
    if (!vistrel::openOnce(*library, &problem)) {
        std::fprintf(stderr, "vistrel: %s\n", problem.c_str());
        std::abort();
    }
    void* address = vistrel::lookUp(*library, index);
    if (!address) {
        std::fprintf(stderr, "vistrel: %s\n", vistrel::missingFunction(*library, index).c_str());
        std::abort();
    }
    // Another thread may read the slot meanwhile: it sees either the resolver's entry, which
    // brings it here to the same answer, or the address.
    __atomic_store_n(&library->slots[index], address, __ATOMIC_RELEASE);
    return address;
}
