#include "VistrelCore/look/LayoutTemplate.h"
#include "VistrelCore/project/Project.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

using Layout = LayoutSegment::Layout;

const LayoutTemplate& builtIn(const char* id) {
    for (const LayoutTemplate& t : LayoutTemplate::builtIn())
        if (t.id == QLatin1String(id)) return t;
    throw std::invalid_argument(id);
}

Project withCamera(double trimStart, double duration) {
    Project project;
    project.media.camera = QStringLiteral("camera.mov");
    project.timeline.trimStart = trimStart;
    project.sourceDuration = duration;
    project.timeline.layouts.emplace_back(TimeRange(20, 30), Layout::sideBySide,
                                          LayoutSegment::Transition::cut);
    return project;
}

} // namespace

TEST(LayoutTemplate, CatalogueInOrder) {
    QStringList ids;
    for (const LayoutTemplate& t : LayoutTemplate::builtIn())
        ids << t.id;
    EXPECT_EQ(ids, QStringList({"youtube-tutorial", "reels-camera-top", "reels-camera-bottom",
                                "shorts-bubble", "linkedin-split", "talking-head-intro", "product-demo"}));
    const LayoutTemplate& shorts = builtIn("shorts-bubble");
    EXPECT_EQ(shorts.name, QStringLiteral("Shorts \u00B7 bubble"));
    EXPECT_EQ(shorts.summary, QStringLiteral("9:16 \u00B7 round camera top-centre"));
    EXPECT_EQ(shorts.anchor, CameraStyle::Anchor::topCenter);
    EXPECT_EQ(shorts.size, 0.3);
    EXPECT_EQ(builtIn("linkedin-split").splitRatio, 0.38);
    EXPECT_EQ(builtIn("talking-head-intro").cameraIntro, 5.0);
    EXPECT_EQ(&LayoutTemplate::builtIn(), &LayoutTemplate::builtIn());
}

TEST(LayoutTemplate, ApplyingSetsFormatAndCameraAndClearsTheLane) {
    Project project = withCamera(0, 60);
    project.updateLook([](Look& look) {
        look.camera.customCenter = NPoint{0.1, 0.1};
        look.camera.mirror = false;
        look.camera.margin = 0.1;
        look.padding = 0.2;
    });
    project.applyTemplate(builtIn("product-demo"));
    const CameraStyle& camera = project.look().camera;
    EXPECT_FALSE(camera.visible);
    EXPECT_EQ(project.look().aspect, AspectRatio::r16x9);
    EXPECT_EQ(camera.defaultLayout, Layout::screenOnly);
    EXPECT_FALSE(camera.customCenter);
    EXPECT_FALSE(camera.mirror);
    EXPECT_EQ(camera.margin, 0.1);
    EXPECT_EQ(project.look().padding, 0.2);
    EXPECT_TRUE(project.timeline.layouts.empty());

    project.applyTemplate(builtIn("reels-camera-top"));
    EXPECT_TRUE(project.look().camera.visible);
    EXPECT_EQ(project.look().camera.shape, CameraStyle::Shape::roundedRect);
    EXPECT_TRUE(project.look().camera.splitCameraFirst);
}

TEST(LayoutTemplate, ApplyingRecordsTheFramingInTheCurrentVersion) {
    Project project;
    project.addVersion(AspectRatio::r1x1, Project::VersionSelection::keepCurrent);
    project.applyTemplate(builtIn("shorts-bubble"));
    const OutputVersion current = project.currentVersion();
    EXPECT_EQ(current.id, project.id);
    EXPECT_EQ(current.aspect, AspectRatio::r9x16);
    EXPECT_EQ(current.camera.anchor, CameraStyle::Anchor::topCenter);
    EXPECT_EQ(current.camera.size, 0.3);
}

TEST(LayoutTemplate, CameraIntroSegment) {
    const struct {
        double trimStart, duration;
        bool camera;
        std::optional<TimeRange> expected;
    } cases[] = {
        {2, 60, true, TimeRange(2, 7)},
        {2, 4, true, TimeRange(2, 4)},
        {8, 4, true, TimeRange(8, 8)},
        {2, 60, false, std::nullopt},
    };
    for (const auto& c : cases) {
        Project project = withCamera(c.trimStart, c.duration);
        if (!c.camera) project.media.camera.reset();
        project.applyTemplate(builtIn("talking-head-intro"));
        if (!c.expected) {
            EXPECT_TRUE(project.timeline.layouts.empty());
            continue;
        }
        ASSERT_EQ(project.timeline.layouts.size(), 1u);
        const LayoutSegment& intro = project.timeline.layouts.front();
        EXPECT_EQ(intro.range, *c.expected);
        EXPECT_EQ(intro.layout, Layout::cameraOnly);
        EXPECT_EQ(intro.transition, LayoutSegment::Transition::morph);
    }
}

TEST(LayoutTemplate, MatchingAfterApplying) {
    for (const LayoutTemplate& applied : LayoutTemplate::builtIn()) {
        Project project;
        project.applyTemplate(applied);
        QSet<QString> matching;
        for (const LayoutTemplate& t : LayoutTemplate::builtIn())
            if (t.matches(project)) matching.insert(t.id);
        EXPECT_TRUE(matching.contains(applied.id)) << applied.id.toStdString();
        EXPECT_FALSE(matching.contains("reels-camera-top") && matching.contains("reels-camera-bottom"));
        EXPECT_EQ(matching.contains("youtube-tutorial"), matching.contains("talking-head-intro"));
    }
}

TEST(LayoutTemplate, MatchingIgnoresSizeButNotACustomPosition) {
    Project project;
    const LayoutTemplate& youtube = builtIn("youtube-tutorial");
    project.applyTemplate(youtube);
    project.updateLook([](Look& look) { look.camera.size = 0.5; });
    EXPECT_TRUE(youtube.matches(project));
    project.updateLook([](Look& look) { look.camera.customCenter = NPoint{0.5, 0.5}; });
    EXPECT_FALSE(youtube.matches(project));

    project.applyTemplate(youtube);
    EXPECT_FALSE(project.look().camera.customCenter);
    EXPECT_TRUE(youtube.matches(project));

    const LayoutTemplate& demo = builtIn("product-demo");
    project.applyTemplate(demo);
    project.updateLook([](Look& look) { look.camera.customCenter = NPoint{0.5, 0.5}; });
    EXPECT_TRUE(demo.matches(project));
    project.updateLook([](Look& look) { look.aspect = AspectRatio::r4x3; });
    EXPECT_FALSE(demo.matches(project));
}
