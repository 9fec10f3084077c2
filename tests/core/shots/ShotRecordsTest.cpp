#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotPresetLooks.h"
#include "VistrelCore/shots/StepNumbering.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(StepNumbering, LabelsInEachStyle) {
    using S = ShotAnnotation::StepStyle;
    const struct {
        int place;
        S style;
        const char* label;
    } cases[] = {
        {1, S::numbers, "1"},    {12, S::numbers, "12"},        {1, S::letters, "A"},  {26, S::letters, "Z"},
        {27, S::letters, "AA"},  {52, S::letters, "AZ"},        {703, S::letters, "AAA"}, {4, S::roman, "IV"},
        {1994, S::roman, "MCMXCIV"}, {3999, S::roman, "MMMCMXCIX"}, {4000, S::roman, "4000"}, {-3, S::letters, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(StepNumbering::label(c.place, c.style), c.label) << c.place;
}

TEST(StepNumbering, CountsOnlyStepsInListOrder) {
    const auto a = ShotAnnotation::step({0, 0}, RGBAColor::white);
    const auto arrow = ShotAnnotation::arrow({0, 0}, {1, 1}, RGBAColor::white);
    const auto b = ShotAnnotation::step({0, 0}, RGBAColor::white, ShotAnnotation::StepStyle::letters);
    const auto labels = StepNumbering::numbers({a, arrow, b});
    EXPECT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[a.id], "1");
    EXPECT_EQ(labels[b.id], "B");
    EXPECT_EQ(StepNumbering::steps({a, arrow, b}).size(), 2u);
}

TEST(Shot, RenderAndEditsFollowCropMarksAndLook) {
    Shot shot;
    EXPECT_FALSE(shot.needsRender());
    shot.crop = ShotCrop(NRect::unit);
    EXPECT_FALSE(shot.needsRender());
    shot.unreadableMarks.append(1);
    EXPECT_FALSE(shot.needsRender());
    EXPECT_TRUE(shot.hasEdits());

    ShotLook look;
    look.watermark = ShotWatermark();
    look.watermark->enabled = false;
    EXPECT_TRUE(look.isPlain());
    shot.lookID = "preset";
    EXPECT_FALSE(shot.needsRender());
    look.padding = 0.1;
    EXPECT_TRUE(shot.needsRender([&](const QString& id) { return id == "preset" ? std::optional(look) : std::nullopt; }));
    EXPECT_FALSE(shot.needsRender([](const QString&) { return std::nullopt; }));
}

TEST(ShotPresetLooks, AShotFollowsTheInstalledPresetsUntilItHasALookOfItsOwn) {
    const std::vector<RecordingPreset>& presets = PresetStore::builtInPresets();
    const Shot::LookLookup lookup = ShotPresetLooks::over(presets);
    const ShotLook preset = ShotPresetLooks::look(presets.front());
    EXPECT_EQ(lookup(presets.front().id), preset);
    EXPECT_FALSE(lookup(QStringLiteral("no such preset")));
    Shot shot;
    shot.lookID = presets.front().id;
    // Nothing installed: no look, as before.
    EXPECT_FALSE(shot.effectiveLook());
    ShotPresetLooks::install(lookup);
    EXPECT_EQ(shot.effectiveLook(), preset);
    EXPECT_EQ(shot.needsRender(), !preset.isPlain());
    // A lookup given wins over the installed one, and a look of its own over both.
    EXPECT_FALSE(shot.effectiveLook([](const QString&) { return std::nullopt; }));
    shot.look = ShotLook();
    EXPECT_EQ(shot.effectiveLook(), ShotLook());
    ShotPresetLooks::install({});
    shot.look.reset();
    EXPECT_FALSE(shot.effectiveLook());
}

TEST(Shot, AKitsWatermarkKeepsTheLookTheShotFollowed) {
    ShotLook preset;
    preset.padding = 0.1;
    const Shot::LookLookup lookup = [&](const QString& id) { return id == "preset" ? std::optional(preset) : std::nullopt; };
    BrandPreset brand(QStringLiteral("b1"), QStringLiteral("Acme"));
    brand.watermarkShotsOn = true;

    Shot shot;
    shot.lookID = "preset";
    shot.applyBrandWatermark(brand, lookup);
    ASSERT_TRUE(shot.look);
    EXPECT_EQ(shot.look->padding, 0.1) << "the preset's look, not a plain one, carries the watermark";
    ASSERT_TRUE(shot.look->watermark);
    EXPECT_EQ(shot.effectiveLook(lookup), shot.look);

    Shot own;
    own.look = ShotLook();
    own.look->cornerRadius = 0.05;
    own.applyBrandWatermark(brand, lookup);
    EXPECT_EQ(own.look->cornerRadius, 0.05);
    EXPECT_EQ(own.look->padding, 0) << "a look of its own wins over the preset's";
}

TEST(ShotLook, FromVideoLook) {
    Look video;
    video.padding = 0.45;
    video.cornerRadius = 0.3;
    video.deviceFrame = DeviceFrame::browser;
    video.background = Background::image("bg.png");
    ShotLook shot = ShotLook::fromVideoLook(video, std::nullopt, ShotSize::r1x1);
    EXPECT_DOUBLE_EQ(shot.padding, 0.4);
    EXPECT_DOUBLE_EQ(shot.cornerRadius, 0.1);
    EXPECT_EQ(shot.frame, ShotFrame::browser);
    EXPECT_EQ(shot.background, Background::none());
    EXPECT_EQ(ShotLook::fromVideoLook(video, QString("/p"), ShotSize::r1x1).background, Background::image("/p/bg.png"));
    video.edgeToEdge = true;
    ShotLook edge = ShotLook::fromVideoLook(video, std::nullopt, ShotSize::automatic);
    EXPECT_EQ(edge.frame, ShotFrame::none);
    edge.frame = ShotFrame::window;
    EXPECT_TRUE(edge.isPlain());
}

TEST(ShotCapture, PointSizeAndWebCapture) {
    EXPECT_EQ(ShotCapture(ShotCaptureMode::area, 2, 301, 200).pointSize(), QSize(151, 100));
    EXPECT_EQ(ShotCapture(ShotCaptureMode::area, 0, 301, 200).pointSize(), QSize(301, 200));
    WebCaptureOptions options;
    options.width = WebCaptureWidth::custom(100);
    options.dark = true;
    const ShotCapture web = ShotCapture::web("https://example.com/a", options, 640, 2000, 2);
    EXPECT_EQ(web.host(), "example.com");
    EXPECT_EQ(web.webWidth->cssWidth(), 320);
    EXPECT_EQ(*ShotCapture::fromJson(web.toJson()), web);
    EXPECT_EQ(WebCaptureWidth::mobile().viewportHeight(), 844);
}

TEST(WebCaptureWidth, ViewportHeights) {
    const struct {
        WebCaptureWidth width;
        int height;
    } cases[] = {
        {WebCaptureWidth::mobile(), 844},       {WebCaptureWidth::tablet(), 1180},
        {WebCaptureWidth::desktop(), 900},      {WebCaptureWidth::custom(100), 691},
        {WebCaptureWidth::custom(320), 691},    {WebCaptureWidth::custom(321), 693},
        {WebCaptureWidth::custom(599), 1293},   {WebCaptureWidth::custom(600), 864},
        {WebCaptureWidth::custom(999), 1438},   {WebCaptureWidth::custom(1000), 625},
        {WebCaptureWidth::custom(1300), 812},   {WebCaptureWidth::custom(3840), 2400},
        {WebCaptureWidth::custom(50'000), 2400},
    };
    for (const auto& c : cases) EXPECT_EQ(c.width.viewportHeight(), c.height) << c.width.cssWidth();
}

TEST(ShotSource, TimeText) {
    const struct {
        double time;
        const char* text;
    } cases[] = {{0, "0:00"}, {75.9, "1:15"}, {3600, "1:00:00"}, {3725, "1:02:05"}, {-4, "0:00"}, {NAN, "0:00"}};
    for (const auto& c : cases) {
        ShotSource source;
        source.time = c.time;
        EXPECT_EQ(source.timeText(), c.text) << c.time;
    }
}

} // namespace
} // namespace vistrel
