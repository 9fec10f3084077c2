#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/project/Project.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

using Layout = LayoutSegment::Layout;

const RecordingPreset& builtIn(const QString& id) {
    for (const RecordingPreset& preset : PresetStore::builtInPresets())
        if (preset.id == id) return preset;
    throw std::out_of_range(id.toStdString());
}

Project projectWithCamera(double trimStart, double sourceDuration) {
    Project project;
    project.media.camera = QStringLiteral("camera.mov");
    project.timeline.trimStart = trimStart;
    project.sourceDuration = sourceDuration;
    return project;
}

} // namespace

TEST(RecordingPreset, ReadsAnObjectHoldingOnlyAName) {
    const auto preset = RecordingPreset::fromJson(QJsonObject{{"name", "X"}});
    ASSERT_TRUE(preset);
    EXPECT_FALSE(QUuid::fromString(preset->id).isNull());
    EXPECT_EQ(preset->id, preset->id.toUpper());
    EXPECT_EQ(preset->name, "X");
    EXPECT_EQ(preset->summary, "");
    EXPECT_FALSE(preset->builtIn);
    EXPECT_FALSE(preset->useCamera);
    EXPECT_TRUE(preset->useMicrophone);
    EXPECT_TRUE(preset->systemAudio);
    EXPECT_EQ(preset->look, Look());
    EXPECT_EQ(preset->autoZoom, AutoZoomConfig());
    EXPECT_EQ(preset->captions, CaptionSettings());
    EXPECT_EQ(preset->cameraIntro, 0);

    EXPECT_EQ(RecordingPreset::fromJson(QJsonObject())->name, "Untitled preset");
    EXPECT_FALSE(QUuid::fromString(RecordingPreset::fromJson(QJsonObject{{"id", ""}})->id).isNull());
    EXPECT_FALSE(RecordingPreset::fromJson(QJsonArray()));
    EXPECT_FALSE(RecordingPreset::fromJson("preset"));
}

TEST(RecordingPreset, ClampsTheCameraIntro) {
    const struct {
        QJsonValue stored;
        double read;
    } cases[] = {{-3, 0}, {900, 600}, {2.5, 2.5}, {"5", 0}, {QJsonValue::Null, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RecordingPreset::fromJson(QJsonObject{{"cameraIntro", c.stored}})->cameraIntro, c.read)
            << c.stored.toVariant().toString().toStdString();
}

TEST(RecordingPreset, WritesEveryFieldButTheBuiltInFlag) {
    RecordingPreset preset = builtIn("builtin.talking-head-intro");
    preset.captions.burnIn = true;
    const QJsonObject json = preset.toJson();
    EXPECT_EQ(json.keys(), (QStringList{"autoZoom", "cameraIntro", "captions", "formatVersion", "id", "look",
                                        "name", "summary", "systemAudio", "useCamera", "useMicrophone"}));
    EXPECT_EQ(json["formatVersion"], 1);

    RecordingPreset expected = preset;
    expected.builtIn = false;
    EXPECT_EQ(RecordingPreset::fromJson(json), expected);
}

TEST(RecordingPreset, BuiltInsFollowTheLayoutTemplates) {
    const auto& presets = PresetStore::builtInPresets();
    QStringList ids;
    for (const RecordingPreset& preset : presets)
        ids << preset.id;
    EXPECT_EQ(ids,
              (QStringList{"builtin.youtube-tutorial", "builtin.reels-camera-top",
                           "builtin.reels-camera-bottom", "builtin.shorts-bubble", "builtin.linkedin-split",
                           "builtin.talking-head-intro", "builtin.product-demo"}));

    for (const RecordingPreset& preset : presets) {
        SCOPED_TRACE(preset.id.toStdString());
        EXPECT_TRUE(preset.builtIn);
        EXPECT_TRUE(preset.useMicrophone && preset.systemAudio);
        EXPECT_EQ(preset.autoZoom, AutoZoomConfig());
        EXPECT_EQ(preset.captions, CaptionSettings());
        const auto wallpaper = preset.look.background.wallpaperID();
        ASSERT_TRUE(wallpaper);
        EXPECT_EQ(wallpaper, PresetStore::templateWallpaper(preset.id.mid(8)));
        EXPECT_TRUE(Wallpaper::withID(*wallpaper));
    }

    const RecordingPreset& tutorial = builtIn("builtin.youtube-tutorial");
    EXPECT_EQ(tutorial.name, "YouTube tutorial");
    EXPECT_EQ(tutorial.summary, "16:9 · round camera bottom-right");
    EXPECT_TRUE(tutorial.useCamera);
    EXPECT_EQ(tutorial.look.background, Background::wallpaper("reactor"));
    Look expected;
    expected.background = Background::wallpaper("reactor");
    EXPECT_EQ(tutorial.look, expected) << "the default look already has the tutorial's framing";

    const RecordingPreset& top = builtIn("builtin.reels-camera-top");
    EXPECT_EQ(top.look.aspect, AspectRatio::r9x16);
    EXPECT_EQ(top.look.camera.defaultLayout, Layout::sideBySide);
    EXPECT_EQ(top.look.camera.shape, CameraStyle::Shape::roundedRect);
    EXPECT_TRUE(top.look.camera.splitCameraFirst);

    const RecordingPreset& bubble = builtIn("builtin.shorts-bubble");
    EXPECT_EQ(bubble.look.camera.anchor, CameraStyle::Anchor::topCenter);
    EXPECT_EQ(bubble.look.camera.size, 0.3);

    EXPECT_EQ(builtIn("builtin.linkedin-split").look.camera.splitRatio, 0.38);
    EXPECT_EQ(builtIn("builtin.talking-head-intro").cameraIntro, 5);

    const RecordingPreset& demo = builtIn("builtin.product-demo");
    EXPECT_FALSE(demo.useCamera);
    EXPECT_FALSE(demo.look.camera.visible);
    EXPECT_EQ(demo.look.camera.defaultLayout, Layout::screenOnly);
}

TEST(RecordingPreset, SummarisesTheLookAndCamera) {
    const struct {
        AspectRatio aspect;
        Layout layout;
        bool cameraFirst;
        CameraStyle::Anchor anchor;
        bool useCamera;
        const char* summary;
    } cases[] = {
        {AspectRatio::r9x16, Layout::sideBySide, true, CameraStyle::Anchor::bottomRight, true,
         "9:16 · split, camera top"},
        {AspectRatio::r1x1, Layout::sideBySide, true, CameraStyle::Anchor::bottomRight, true,
         "1:1 · split, camera left"},
        {AspectRatio::r4x5, Layout::sideBySide, false, CameraStyle::Anchor::bottomRight, true,
         "4:5 · split, camera bottom"},
        {AspectRatio::r4x3, Layout::sideBySide, false, CameraStyle::Anchor::bottomRight, true,
         "4:3 · split, camera right"},
        {AspectRatio::r16x9, Layout::pictureInPicture, false, CameraStyle::Anchor::bottomRight, true,
         "16:9 · camera bottom right"},
        {AspectRatio::source, Layout::pictureInPicture, false, CameraStyle::Anchor::topCenter, true,
         "Source · camera top centre"},
        {AspectRatio::r16x9, Layout::pictureInPicture, false, CameraStyle::Anchor::center, true,
         "16:9 · camera centre"},
        {AspectRatio::r16x9, Layout::screenOnly, false, CameraStyle::Anchor::center, true,
         "16:9 · screen only"},
        {AspectRatio::r16x9, Layout::cameraOnly, false, CameraStyle::Anchor::center, true,
         "16:9 · camera only"},
        {AspectRatio::r16x9, Layout::cameraOnly, false, CameraStyle::Anchor::center, false,
         "16:9 · no camera"},
    };
    for (const auto& c : cases) {
        Look look;
        look.aspect = c.aspect;
        look.camera.defaultLayout = c.layout;
        look.camera.splitCameraFirst = c.cameraFirst;
        look.camera.anchor = c.anchor;
        EXPECT_EQ(RecordingPreset::summaryText(look, c.useCamera), QString::fromUtf8(c.summary));
    }
}

TEST(RecordingPreset, AppliesItsSettingsAndCameraIntro) {
    const RecordingPreset& intro = builtIn("builtin.talking-head-intro");
    const struct {
        double trimStart;
        double sourceDuration;
        TimeRange segment;
    } cases[] = {{1.0, 4.0, {1.0, 4.0}}, {1.0, 0, {1.0, 6.0}}, {1.0, 60, {1.0, 6.0}}, {8.0, 4.0, {8.0, 8.0}}};
    for (const auto& c : cases) {
        Project project = projectWithCamera(c.trimStart, c.sourceDuration);
        project.captions.burnIn = true;
        project.autoZoom.scale = 3;
        intro.apply(project);
        EXPECT_EQ(project.look(), intro.look);
        EXPECT_EQ(project.autoZoom, intro.autoZoom);
        EXPECT_EQ(project.captions, intro.captions);
        ASSERT_EQ(project.timeline.layouts.size(), 1u);
        const LayoutSegment& segment = project.timeline.layouts.front();
        EXPECT_EQ(segment.range, c.segment) << c.trimStart << " " << c.sourceDuration;
        EXPECT_EQ(segment.layout, Layout::cameraOnly);
        EXPECT_EQ(segment.transition, LayoutSegment::Transition::morph);
    }

    const LayoutSegment existing(TimeRange(2, 3), Layout::sideBySide, LayoutSegment::Transition::cut);
    Project withoutCamera = projectWithCamera(1, 4);
    withoutCamera.media.camera.reset();
    withoutCamera.timeline.layouts = {existing};
    intro.apply(withoutCamera);
    EXPECT_TRUE(withoutCamera.timeline.layouts.empty());

    RecordingPreset hidden = intro;
    hidden.look.camera.visible = false;
    Project cameraHidden = projectWithCamera(1, 4);
    cameraHidden.timeline.layouts = {existing};
    hidden.apply(cameraHidden);
    EXPECT_TRUE(cameraHidden.timeline.layouts.empty());
}

TEST(RecordingPreset, SavesAProjectsSettings) {
    Project project = projectWithCamera(1.0, 30);
    builtIn("builtin.reels-camera-top").apply(project);
    project.captions.burnIn = true;
    project.autoZoom.follow = ZoomFollow::snappy;

    const struct {
        TimeRange first;
        Layout layout;
        double intro;
    } cases[] = {
        {{1.04, 4}, Layout::cameraOnly, 2.96},
        {{1.1, 4}, Layout::cameraOnly, 0},
        {{0, 4}, Layout::cameraOnly, 4},
        {{1.0, 4}, Layout::sideBySide, 0},
    };
    for (const auto& c : cases) {
        project.timeline.layouts = {
            LayoutSegment(c.first, c.layout, LayoutSegment::Transition::morph),
            LayoutSegment({1.0, 9}, Layout::cameraOnly, LayoutSegment::Transition::morph)};
        const RecordingPreset preset = RecordingPreset::fromProject(project, "Mine");
        EXPECT_NEAR(preset.cameraIntro, c.intro, 1e-9) << c.first.start;
    }

    const RecordingPreset preset = RecordingPreset::fromProject(project, "Mine");
    EXPECT_EQ(preset.name, "Mine");
    EXPECT_FALSE(preset.builtIn);
    EXPECT_NE(preset.id, RecordingPreset::fromProject(project, "Mine").id);
    EXPECT_TRUE(preset.useCamera);
    EXPECT_EQ(preset.summary, "9:16 · split, camera top");
    EXPECT_EQ(preset.captions, project.captions);
    EXPECT_TRUE(preset.matches(project));

    project.media.camera.reset();
    EXPECT_FALSE(RecordingPreset::fromProject(project, "Mine").useCamera);
    EXPECT_EQ(RecordingPreset::fromProject(project, "Mine").summary, "9:16 · no camera");
}

TEST(RecordingPreset, MatchesOnLookAndZoomOnly) {
    const RecordingPreset& preset = builtIn("builtin.shorts-bubble");
    Project project;
    preset.apply(project);
    EXPECT_TRUE(preset.matches(project));

    project.captions.burnIn = !project.captions.burnIn;
    project.timeline.layouts.clear();
    EXPECT_TRUE(preset.matches(project)) << "captions and layouts are not compared";

    project.autoZoom.hold += 0.1;
    EXPECT_FALSE(preset.matches(project));
    project.autoZoom = preset.autoZoom;
    project.updateLook([](Look& look) { look.padding = 0.1; });
    EXPECT_FALSE(preset.matches(project));
}
