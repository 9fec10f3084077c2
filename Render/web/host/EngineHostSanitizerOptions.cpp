// Built into every program that may open the page engine, in the checked build only: the engine's
// own allocator frees some of its objects with a size other than the one they were made with,
// which is its business, not ours. The address checker reads its defaults from the program
// itself, so this cannot live in the engine's library.

extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
