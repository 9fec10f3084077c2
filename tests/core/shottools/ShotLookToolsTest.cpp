#include "ShotToolTestSupport.h"

#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/shottools/ShotLookTools.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::call;
using testing::runShotCall;
using Known = ShotAnnotation::Kind::Known;

ShotLook lookWithWallpaper(double padding) {
    ShotLook look;
    look.background = Background::wallpaper(Wallpaper::all().front().id);
    look.padding = padding;
    return look;
}

TEST(ShotLookTools, SetLookBringsRoomWithAFirstBackdrop) {
    testing::LanguageScope english;
    ShotNiloWork work(testing::shotOf());
    const auto outcome =
        runShotCall(call("set_look", {{"wallpaper", "reactor"}}), work, ShotNiloContext(work.shot));
    EXPECT_EQ(outcome.text, QStringLiteral("Use the Reactor wallpaper."));
    ASSERT_TRUE(work.shot.look.has_value());
    EXPECT_EQ(work.shot.look->padding, 0.07);
    EXPECT_EQ(work.shot.look->cornerRadius, 0.018);
    EXPECT_EQ(work.shot.look->shadow, 0.45);

    ShotNiloWork tight(testing::shotOf());
    runShotCall(call("set_look", {{"wallpaper", "reactor"}, {"padding", 0.02}}), tight,
                ShotNiloContext(tight.shot));
    EXPECT_EQ(tight.shot.look->padding, 0.02);
    EXPECT_EQ(tight.shot.look->cornerRadius, 0);
    EXPECT_EQ(tight.shot.look->shadow, 0);

    // Nothing to change: no background on a bare shot, or the padding it has.
    Shot padded = testing::shotOf();
    padded.look = lookWithWallpaper(0.1);
    for (const auto& [shot, made] : {std::pair{testing::shotOf(), call("set_look", {{"wallpaper", "None"}})},
                                     std::pair{padded, call("set_look", {{"padding", 0.1}})}}) {
        ShotNiloWork same(shot);
        const auto unchanged = runShotCall(made, same, ShotNiloContext(shot));
        EXPECT_EQ(unchanged.error, NiloToolError::Kind::nothingToDo);
        EXPECT_EQ(unchanged.text, QStringLiteral("The shot already looks like that."));
    }
}

TEST(ShotLookTools, CopyLookPrefersTheExactNameAndKeepsSizeAndWatermark) {
    testing::LanguageScope english;
    ShotLookSource day{QStringLiteral("Demo day"), std::nullopt, lookWithWallpaper(0.2), std::nullopt};
    ShotLookSource demo{QStringLiteral("demo"), std::nullopt, lookWithWallpaper(0.3), std::nullopt};
    Shot shot = testing::shotOf();
    shot.look = ShotLook{};
    shot.look->size = ShotSize::r9x16;
    ShotNiloContext context(shot);
    context.looks = {day, demo};
    ShotNiloWork work(shot);
    const auto outcome = runShotCall(call("copy_look_from", {{"project", "demo"}}), work, context);
    EXPECT_EQ(outcome.text, QStringLiteral("Uses the look of “demo”."));
    EXPECT_EQ(work.shot.look->padding, 0.3);
    EXPECT_EQ(work.shot.look->size, ShotSize::r9x16);
    EXPECT_EQ(runShotCall(call("copy_look_from", {{"project", "DEMO"}}), work, context).text,
              QStringLiteral("It already has the look of “demo”."));

    ShotNiloWork none(shot);
    const auto missing = runShotCall(call("copy_look_from"), none, ShotNiloContext(shot));
    EXPECT_EQ(missing.error, NiloToolError::Kind::unavailable);
    EXPECT_EQ(missing.text, QStringLiteral("There's no video to copy a look from yet."));
    EXPECT_EQ(runShotCall(call("copy_look_from", {{"project", "Launch"}}), none, context).text,
              QStringLiteral("There's no video called “Launch”."));
}

TEST(ShotLookTools, CopyLookTiltsOnlyForARealAngle) {
    const auto tiltAfter = [](std::optional<ZoomAngle> angle) {
        Shot shot = testing::shotOf();
        shot.look = ShotLook{};
        shot.look->tilt = ShotTilt(AnglePosition::low, 0.3, 5, true);
        ShotNiloContext context(shot);
        context.looks = {{QStringLiteral("Demo"), std::nullopt, lookWithWallpaper(0.1), angle}};
        ShotNiloWork work(shot);
        runShotCall(call("copy_look_from"), work, context);
        return work.shot.look->tilt;
    };
    ZoomAngle flat;
    flat.position = AnglePosition::flat;
    EXPECT_EQ(tiltAfter(flat), ShotTilt(AnglePosition::low, 0.3, 5, true));
    ZoomAngle shallow;
    shallow.position = AnglePosition::high;
    shallow.depth = 0.0005;
    EXPECT_EQ(tiltAfter(shallow), ShotTilt(AnglePosition::low, 0.3, 5, true));
    ZoomAngle deep = shallow;
    deep.depth = 3;
    const auto tilt = tiltAfter(deep);
    ASSERT_TRUE(tilt.has_value());
    EXPECT_EQ(tilt->position, AnglePosition::high);
    EXPECT_EQ(tilt->depth, 1);
    EXPECT_EQ(tilt->turn, 0);
    EXPECT_TRUE(tilt->reflection);
    EXPECT_TRUE(tilt->matchVideo);
}

TEST(ShotLookTools, SetSizeReportsThePointSizeWithPadding) {
    testing::LanguageScope english;
    const Shot bare = testing::shotOf(2880, 1800, 2);
    const struct {
        bool padded;
        const char* aspect;
        const char* summary;
    } cases[] = {
        {false, "1:1", "Makes the image 1:1 (1440 × 1440 pt)."},
        {false, "16:9", "Makes the image 16:9 (1600 × 900 pt)."},
        {true, "1:1", "Makes the image 1:1 (1665 × 1665 pt)."},
    };
    for (const auto& c : cases) {
        Shot shot = bare;
        if (c.padded) shot.look = lookWithWallpaper(0.1);
        ShotNiloWork work(shot);
        EXPECT_EQ(runShotCall(call("set_size", {{"aspect", c.aspect}}), work, ShotNiloContext(shot)).text,
                  QString::fromUtf8(c.summary));
    }
    ShotNiloWork work(bare);
    EXPECT_EQ(runShotCall(call("set_size", {{"aspect", "auto"}}), work, ShotNiloContext(bare)).text,
              QStringLiteral("It's Auto already."));
}

TEST(ShotLookTools, CropToElementSearchesTheWholeImage) {
    testing::LanguageScope english;
    Shot shot = testing::shotOf();
    shot.crop = ShotCrop(NRect{0, 0, 0.5, 0.5});
    ShotNiloWork work(shot);
    const ShotNiloContext context = [&shot] {
        ShotNiloContext c(shot);
        c.text = std::vector<ShotTextLine>{testing::lineOf("Save", {0.8, 0.8, 0.02, 0.03})};
        return c;
    }();
    const NiloCall crop = call("crop_to_element", {{"target", "save"}, {"padding", 0}});
    const auto outcome = runShotCall(crop, work, context);
    EXPECT_EQ(outcome.text, QStringLiteral("Crops to “Save” with 0 pt round it."));
    ASSERT_TRUE(work.shot.crop.has_value());
    testing::expectNear(work.shot.crop->rect, {0.8, 0.8, 0.05, 0.05});
    EXPECT_EQ(runShotCall(crop, work, context).text, QStringLiteral("It's cropped to that already."));

    ShotNiloWork roomy(testing::shotOf());
    runShotCall(call("crop_to_element", {{"target", "save"}}), roomy, context);
    testing::expectNear(roomy.shot.crop->rect, {0.74, 0.68, 0.14, 0.27}); // 60 pt = 120 px each side
}

TEST(ShotLookTools, CopyTextTakesTheVisibleLines) {
    testing::LanguageScope english;
    Shot shot = testing::shotOf();
    shot.crop = ShotCrop(NRect{0, 0, 1, 0.5});
    ShotNiloContext context(shot);
    context.text = std::vector<ShotTextLine>{testing::lineOf("Account settings", {0.1, 0.1, 0.3, 0.05}),
                                             testing::lineOf("Save", {0.1, 0.3, 0.1, 0.05}),
                                             testing::lineOf("Delete account", {0.1, 0.8, 0.3, 0.05})};
    ShotNiloWork work(shot);
    EXPECT_EQ(runShotCall(call("copy_text"), work, context).text,
              QStringLiteral("Copies 3 words (2 lines) as text."));
    EXPECT_EQ(work.copiedText, QStringLiteral("Account settings\nSave"));
    context.text = std::vector<ShotTextLine>{};
    EXPECT_EQ(runShotCall(call("copy_text"), work, context).text,
              QStringLiteral("There's no text on this shot."));
}

TEST(ShotLookTools, MakeSlidesCutsAlongTheLongerSide) {
    testing::LanguageScope english;
    Shot shot = testing::shotOf(1000, 3000, 2);
    shot.pinned = true;
    shot.annotations.push_back(ShotAnnotation::mark(Known::blur, {0.1, 0.9, 0.2, 0.05}));
    shot.annotations.push_back(ShotAnnotation::mark(Known::box, {0.4, 0.45, 0.2, 0.1}));
    ShotNiloWork work(shot);
    const auto outcome = runShotCall(call("make_slides", {{"count", 3}}), work, ShotNiloContext(shot));
    EXPECT_EQ(outcome.text, QStringLiteral("Makes 3 new 1:1 shots, top to bottom, each with the same look."));
    EXPECT_EQ(work.shot, shot);
    ASSERT_EQ(work.newShots.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Shot& slide = work.newShots[static_cast<std::size_t>(i)];
        testing::expectNear(slide.crop->rect, {0, i / 3.0, 1, 1 / 3.0});
        EXPECT_EQ(slide.title, QStringLiteral("Settings · %1 of 3").arg(i + 1));
        EXPECT_EQ(shot.created.msecsTo(slide.created), i + 1);
        EXPECT_FALSE(slide.pinned);
        EXPECT_NE(slide.id, shot.id);
        EXPECT_EQ(slide.look->size, ShotSize::r1x1);
        EXPECT_EQ(slide.look->padding, 0.07);
        EXPECT_EQ(slide.annotations.size(), i == 1 ? 2u : 1u); // the blur everywhere, the box on its slice
    }

    ShotNiloWork wide(testing::shotOf(3000, 1000, 2));
    EXPECT_EQ(
        runShotCall(call("make_slides", {{"count", 2}, {"aspect", "16:9"}}), wide, ShotNiloContext(wide.shot))
            .text,
        QStringLiteral("Makes 2 new 16:9 shots, left to right, each with the same look."));
    testing::expectNear(wide.newShots[1].crop->rect, {0.5, 0, 0.5, 1});
}

} // namespace
} // namespace vistrel
