#include "Render/props/PropArtParams.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using PropArt::Params;

Params checkParams() {
    Params params;
    params.id = QStringLiteral("check");
    params.width = 240.4;
    params.height = 99.5;
    params.color = RGBAColor{1, 0.5, 0, 1};
    params.text = QStringLiteral("Step one");
    params.drawn = 0.5;
    params.typed = 1;
    params.line = 2.3;
    return params;
}

TEST(PropArtParams, CacheKeyJoinsTheRoundedInputs) {
    EXPECT_EQ(checkParams().cacheKey(), QStringLiteral("prop|check|240x100|#FF8000|Step one|30|60||2.25|false"));

    struct Case {
        double width, line;
        const char* expected;
    };
    for (const Case& c : {Case{98.5, 2.4, "prop|check|99x100|#FF8000|Step one|30|60||2.5|false"},
                          Case{98.4, 2, "prop|check|98x100|#FF8000|Step one|30|60||2.0|false"}}) {
        Params params = checkParams();
        params.width = c.width;
        params.line = c.line;
        EXPECT_EQ(params.cacheKey(), QString::fromUtf8(c.expected));
    }

    Params piped = checkParams();
    piped.text = QStringLiteral("a|b");
    piped.preview = true;
    EXPECT_EQ(piped.cacheKey(), QStringLiteral("prop|check|240x100|#FF8000|a|b|30|60||2.25|true"));
}

TEST(PropArtParams, TimePartFollowsOnlyWhatTheArtShows) {
    struct Case {
        const char* id;
        double elapsed, duration;
        const char* expected;
    };
    const Case cases[] = {
        {"timer", 1.25, 10, "38/100"},
        {"progress", 2, 10, "36"},
        {"progress", 5, 10, "36"}, // settled after 1.2 s
        {"progress", 0.5, 10, "15"},
        {"poll", 0.6, 10, "18"}, // the answer bars grow like the progress bar
        {"poll", 7, 10, "36"},
        {"typer", 0.4, 10, "0"}, // the caret blinks every half second
        {"typer", 0.6, 10, "1"},
        {"typer", 1.1, 10, "0"},
        {"arrow", 3.3, 10, ""},
    };
    for (const Case& c : cases) {
        Params params;
        params.id = QString::fromUtf8(c.id);
        params.elapsed = c.elapsed;
        params.duration = c.duration;
        EXPECT_EQ(params.timeKey(), QString::fromUtf8(c.expected)) << c.id << " at " << c.elapsed;
    }
}

// A "|" typed into a prop cannot make two different drawings share one cache entry, although
// their text keys read the same.
TEST(PropArtParams, ArtKeysKeepTextsApartThatTheTextKeyRunsTogether) {
    Params small;
    small.id = QStringLiteral("a");
    small.width = 1;
    small.height = 1;
    small.text = QStringLiteral("b|2x2|#FFFFFF|c");
    Params large;
    large.id = QStringLiteral("a|1x1|#FFFFFF|b");
    large.width = 2;
    large.height = 2;
    large.text = QStringLiteral("c");
    ASSERT_EQ(small.cacheKey(), large.cacheKey());
    EXPECT_FALSE(small.artKey() == large.artKey());
    EXPECT_TRUE(checkParams().artKey() == checkParams().artKey());
}

} // namespace
} // namespace vistrel
