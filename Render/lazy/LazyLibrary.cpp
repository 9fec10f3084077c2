#include "Render/lazy/LazyLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

extern "C" void* vistrel_resolve_lazy_symbol(vistrel::LazyLibrary* library, unsigned index) {
    std::call_once(library->opened, [library] {
        // Local: the library's own dependencies bind within it, and nothing it defines can take
        // the place of another library's functions.
        library->handle = dlopen(library->soname, RTLD_NOW | RTLD_LOCAL);
        if (!library->handle) {
            std::fprintf(stderr, "vistrel: cannot load %s: %s\n", library->soname, dlerror());
            std::abort();
        }
    });
    if (index >= library->count)
        std::abort();
    void* address = dlsym(library->handle, library->names[index]);
    if (!address) {
        std::fprintf(stderr, "vistrel: %s has no function %s\n", library->soname, library->names[index]);
        std::abort();
    }
    // Another thread may read the slot meanwhile: it sees either the resolver's entry, which
    // brings it here to the same answer, or the address.
    __atomic_store_n(&library->slots[index], address, __ATOMIC_RELEASE);
    return address;
}
