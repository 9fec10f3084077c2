#pragma once

// Whether the libraries the programs open on first use are all there. The loader no longer
// checks them at start, so the application checks them on the pool right after its first window,
// says in plain words which one is missing, and whatever needs that library stays off instead of
// ending the program at its first call in the middle of a take or an export.

#include <optional>
#include <string>
#include <vector>

namespace vistrel {

struct LazyLibrary;

// What the libraries opened on first use are needed for.
enum class LibraryUse { video, textRecognition, imageAnalysis, speechRecognition, sound, speech, archives, keyring,
                        accessibility };

struct LibraryProblem {
    std::string soname;
    std::string reason; // plain words, naming the library
};

// Opens every library this program calls through stubs and binds all of their functions, each
// library once; the libraries that failed. Any thread: a second caller waits for the first.
// Nothing to do where the libraries are linked at start (the loader checked them then).
std::vector<LibraryProblem> checkLazyLibraries();

// The same for the libraries `use` needs only.
std::vector<LibraryProblem> libraryProblemsFor(LibraryUse use);

// "Recording, exporting and playing videos are off: this computer could not load libavcodec.so.61
// (…)." for the first library `use` misses; nothing when all are there.
std::optional<std::string> libraryUnavailableMessage(LibraryUse use);

// The same check over a given set of libraries (the program's own, or a test's).
std::vector<LibraryProblem> checkLibraries(LazyLibrary* const* libraries, std::size_t count,
                                          std::optional<LibraryUse> use = std::nullopt);
bool libraryServes(const std::string& soname, LibraryUse use);
std::string unavailableMessage(LibraryUse use, const LibraryProblem& problem);

} // namespace vistrel
