#include "Render/export/ExportSettings.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

using F = ExportSettings::Format;
using C = ExportSettings::Codec;

QJsonObject parsed(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

constexpr const char* kComplete =
    R"({"format":"mov","codec":"hevc","height":2160,"frameRate":60,"gifWidth":640,"gifFrameRate":12})";

} // namespace

TEST(ExportSettings, FormatsAndCodecsReadOnlyTheirExactTexts) {
    EXPECT_EQ(enumFromText<F>(u"mp4"), F::mp4);
    EXPECT_EQ(enumFromText<F>(u"gif"), F::gif);
    EXPECT_EQ(enumFromText<C>(u"hevc"), C::hevc);
    for (const char16_t* text : {u"MP4", u"webm", u" mp4", u""})
        EXPECT_FALSE(enumFromText<F>(text));
    EXPECT_FALSE(enumFromText<C>(u"H264"));
    EXPECT_EQ(fileExtension(F::mov), "mov");
}

TEST(ExportSettings, ShortInitialiserTakesTheGIFDefaults) {
    const ExportSettings settings(F::gif, C::h264, 720, 15);
    EXPECT_EQ(settings.gifWidth, 960);
    EXPECT_EQ(settings.gifFrameRate, 15);
    EXPECT_EQ(settings, ExportSettings::presets()[5].settings);
}

TEST(ExportSettings, PresetsInOrder) {
    const auto& presets = ExportSettings::presets();
    ASSERT_EQ(presets.size(), 7u);
    const struct {
        const char* name;
        ExportSettings settings;
        std::optional<AspectRatio> aspect;
    } expected[] = {
        {"YouTube 1080p60", {F::mp4, C::h264, 1080, 60, 960, 15}, AspectRatio::r16x9},
        {"YouTube 4K", {F::mp4, C::hevc, 2160, 60, 960, 15}, AspectRatio::r16x9},
        {"X / Twitter", {F::mp4, C::h264, 1080, 30, 960, 15}, AspectRatio::r16x9},
        {"LinkedIn", {F::mp4, C::h264, 1080, 30, 960, 15}, AspectRatio::r1x1},
        {"TikTok / Reels / Shorts", {F::mp4, C::h264, 1080, 30, 960, 15}, AspectRatio::r9x16},
        {"Docs / README GIF", {F::gif, C::h264, 720, 15, 960, 15}, std::nullopt},
        {"Master (ProRes-free MOV, HEVC 4K)", {F::mov, C::hevc, 2160, 60, 960, 15}, std::nullopt},
    };
    for (size_t i = 0; i < presets.size(); ++i) {
        EXPECT_EQ(presets[i].name, expected[i].name);
        EXPECT_EQ(presets[i].settings, expected[i].settings) << expected[i].name;
        EXPECT_EQ(presets[i].aspect, expected[i].aspect) << expected[i].name;
    }
}

TEST(ExportSettings, RoundTripsAndIgnoresUnknownKeys) {
    const ExportSettings settings(F::mov, C::hevc, 2160, 60, 640, 12);
    EXPECT_EQ(ExportSettings::fromJson(settings.toJson()), settings);
    EXPECT_EQ(ExportSettings::fromJson(parsed(kComplete)), settings);

    QJsonObject extra = parsed(kComplete);
    extra.insert("bitrate", 12);
    EXPECT_EQ(ExportSettings::fromJson(extra), settings);
}

TEST(ExportSettings, AnyBadOrMissingKeyFailsTheWholeValue) {
    const struct {
        const char* key;
        QJsonValue value; // undefined removes the key
    } cases[] = {
        {"format", "webm"},
        {"format", "MP4"},
        {"codec", "av1"},
        {"codec", 1},
        {"height", 1080.5},
        {"height", "1080"},
        {"frameRate", QJsonValue()},
        {"gifWidth", true},
        {"gifFrameRate", QJsonValue::Undefined},
        {"format", QJsonValue::Undefined},
    };
    for (const auto& c : cases) {
        QJsonObject object = parsed(kComplete);
        if (c.value.isUndefined())
            object.remove(c.key);
        else
            object.insert(c.key, c.value);
        EXPECT_FALSE(ExportSettings::fromJson(object)) << c.key;
    }
    EXPECT_FALSE(ExportSettings::fromJson(QJsonArray{}));
}
