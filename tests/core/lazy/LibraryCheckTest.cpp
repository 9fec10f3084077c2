// The check of the libraries opened on first use: each record binds every function with the
// version the build saw, or names in plain words the library (and function) that failed.

#include "VistrelCore/lazy/LazyLibrary.h"
#include "VistrelCore/lazy/LibraryCheck.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/avutil.h>
}

#include <dlfcn.h>

#include <string>

using namespace vistrel;

namespace {

#define VISTREL_STRINGIFY_(x) #x
#define VISTREL_STRINGIFY(x) VISTREL_STRINGIFY_(x)
const std::string kAvutil = "libavutil.so." VISTREL_STRINGIFY(LIBAVUTIL_VERSION_MAJOR);
const std::string kAvutilVersion = "LIBAVUTIL_" VISTREL_STRINGIFY(LIBAVUTIL_VERSION_MAJOR);

void* unresolved() { return nullptr; }

// One library record of one function, as the build writes them.
struct OneFunction {
    std::string soname, name, version;
    const char* names[1];
    const char* versions[1];
    void* slots[1] = {reinterpret_cast<void*>(&unresolved)};
    LazyLibrary library{};

    OneFunction(std::string so, std::string function, std::string ver)
        : soname(std::move(so)), name(std::move(function)), version(std::move(ver)),
          names{name.c_str()}, versions{version.c_str()},
          library{soname.c_str(), names, versions, slots, 1, {}, nullptr, {}, {}, {}} {}
};

} // namespace

TEST(LibraryCheck, NamesTheLibraryOrFunctionThatCannotBeBound) {
    struct Case {
        const char* what;
        std::string soname, function, version;
        std::string expected; // a part of the problem; empty when it binds
    };
    const Case cases[] = {
        {"the version the build saw", kAvutil, "av_version_info", kAvutilVersion, ""},
        {"a library that is not installed", "libvistrel-absent.so.3", "absent_function", "",
         "this computer could not load libvistrel-absent.so.3"},
        {"a function of another version (same soname, changed ABI)", kAvutil, "av_version_info", "LIBAVUTIL_1",
         kAvutil + " on this computer has no function av_version_info of version LIBAVUTIL_1"},
        {"a function the library lacks", kAvutil, "_ZN2cv4Fake3runEv", "",
         kAvutil + " on this computer has no function cv::Fake::run()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OneFunction record(c.soname, c.function, c.version);
        const std::optional<std::string> problem = bindLazyLibrary(record.library);
        if (c.expected.empty()) {
            ASSERT_FALSE(problem) << *problem;
            void* handle = dlopen(c.soname.c_str(), RTLD_NOW | RTLD_NOLOAD);
            ASSERT_NE(handle, nullptr);
            EXPECT_EQ(record.slots[0], dlvsym(handle, c.function.c_str(), c.version.c_str()));
            dlclose(handle);
        } else {
            ASSERT_TRUE(problem);
            EXPECT_NE(problem->find(c.expected), std::string::npos) << *problem;
            EXPECT_EQ(record.slots[0], reinterpret_cast<void*>(&unresolved)) << "a failed library fills no slot";
        }
    }
}

TEST(LibraryCheck, ChecksOnlyTheLibrariesAUseNeedsAndTellsWhatIsOff) {
    OneFunction pulse("libpulse-absent.so.0", "pa_absent", "");
    OneFunction sphinx("libpocketsphinx-absent.so.3", "ps_absent", "");
    LazyLibrary* const libraries[] = {&pulse.library, &sphinx.library};
    const std::vector<LibraryProblem> problems = checkLibraries(libraries, 2, LibraryUse::sound);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front().soname, "libpulse-absent.so.0");
    EXPECT_EQ(unavailableMessage(LibraryUse::sound, problems.front()).find("Playing sound and recording from a microphone are off: this computer could not load libpulse-absent.so.0"), 0u);
    // Checked once: the second check gives the same answer without trying again.
    EXPECT_EQ(checkLibraries(libraries, 2).size(), 2u);
    EXPECT_EQ(checkLibraries(libraries, 2, LibraryUse::sound).front().reason, problems.front().reason);
}

TEST(LibraryCheck, EveryLibraryOfTheProgramBindsHere) {
    for (const LibraryProblem& problem : checkLazyLibraries()) ADD_FAILURE() << problem.reason;
    EXPECT_FALSE(libraryUnavailableMessage(LibraryUse::video));
}
