#include "VistrelCore/lazy/LibraryCheck.h"

#include "VistrelCore/lazy/LazyLibrary.h"

#include <array>
#include <mutex>
#include <optional>
#include <string_view>

// Each library's record puts a pointer to itself in this section (cmake/LazyLibraries.cmake); the
// linker marks its ends. Weak: a program that links no stubs has no such section.
extern "C" {
extern vistrel::LazyLibrary* __start_vistrel_lazy_libraries[] __attribute__((weak, visibility("hidden")));
extern vistrel::LazyLibrary* __stop_vistrel_lazy_libraries[] __attribute__((weak, visibility("hidden")));
}

namespace vistrel {
namespace {

struct Served {
    std::string_view sonamePrefix;
    LibraryUse use;
};

// By soname: FFmpeg's libraries, Tesseract, OpenCV's modules, PocketSphinx with SphinxBase, PulseAudio,
// espeak-ng, libzip, libsecret, libatspi with GObject.
constexpr std::array kServed{
    Served{"libav", LibraryUse::video},
    Served{"libsw", LibraryUse::video},
    Served{"libtesseract", LibraryUse::textRecognition},
    Served{"libopencv", LibraryUse::imageAnalysis},
    Served{"libpocketsphinx", LibraryUse::speechRecognition},
    Served{"libsphinxbase", LibraryUse::speechRecognition},
    Served{"libpulse", LibraryUse::sound},
    Served{"libespeak-ng", LibraryUse::speech},
    Served{"libzip", LibraryUse::archives},
    Served{"libsecret", LibraryUse::keyring},
    Served{"libatspi", LibraryUse::accessibility},
    Served{"libgobject", LibraryUse::accessibility},
};

const char* whatIsOff(LibraryUse use) {
    switch (use) {
    case LibraryUse::video: return "Recording, exporting and playing videos are off";
    case LibraryUse::textRecognition: return "Reading text from the screen is off";
    case LibraryUse::imageAnalysis: return "Finding faces, following objects and stitching scrolled pages are off";
    case LibraryUse::speechRecognition: return "Transcribing speech and voice commands are off";
    case LibraryUse::sound: return "Playing sound and recording from a microphone are off";
    case LibraryUse::speech: return "Reading scripts aloud is off";
    case LibraryUse::archives: return "Sending and opening project archives are off";
    case LibraryUse::keyring: return "Keeping sign-ins in the keyring is off";
    case LibraryUse::accessibility: return "Finding buttons and fields in other windows is off";
    }
    return "Part of Vistrel is off";
}

} // namespace

std::vector<LibraryProblem> checkLibraries(LazyLibrary* const* libraries, std::size_t count,
                                          std::optional<LibraryUse> use) {
    std::vector<LibraryProblem> problems;
    for (std::size_t i = 0; i < count; ++i) {
        LazyLibrary& library = *libraries[i];
        if (use && !libraryServes(library.soname, *use)) continue;
        std::call_once(library.checked, [&library] { library.checkProblem = bindLazyLibrary(library); });
        if (library.checkProblem) problems.push_back({library.soname, *library.checkProblem});
    }
    return problems;
}

namespace {

std::vector<LibraryProblem> checkOwnLibraries(std::optional<LibraryUse> use) {
    if (!__start_vistrel_lazy_libraries || !__stop_vistrel_lazy_libraries) return {};
    return checkLibraries(__start_vistrel_lazy_libraries,
                          std::size_t(__stop_vistrel_lazy_libraries - __start_vistrel_lazy_libraries), use);
}

} // namespace

std::vector<LibraryProblem> checkLazyLibraries() { return checkOwnLibraries(std::nullopt); }

bool libraryServes(const std::string& soname, LibraryUse use) {
    for (const Served& served : kServed)
        if (served.use == use && soname.starts_with(served.sonamePrefix)) return true;
    return false;
}

std::vector<LibraryProblem> libraryProblemsFor(LibraryUse use) { return checkOwnLibraries(use); }

std::string unavailableMessage(LibraryUse use, const LibraryProblem& problem) {
    return std::string(whatIsOff(use)) + ": " + problem.reason + ".";
}

std::optional<std::string> libraryUnavailableMessage(LibraryUse use) {
    const std::vector<LibraryProblem> problems = libraryProblemsFor(use);
    if (problems.empty()) return std::nullopt;
    return unavailableMessage(use, problems.front());
}

} // namespace vistrel
