#include "VistrelCore/shots/ShotGeometry.h"
#include "VistrelCore/shots/ShotGuide.h"

#include <gtest/gtest.h>

#include <limits>

namespace vistrel {
namespace {

TEST(ShotGeometry, PixelRectIsTheDisplayLocalPartInWholePixels) {
    const QRectF display(1440, 0, 1280, 800);
    EXPECT_EQ(ShotGeometry::pixelRect({1500, 100, 200, 50}, display, 2), QRect(120, 200, 400, 100));
    // Reaching past the display's edge stops at its last pixel.
    EXPECT_EQ(ShotGeometry::pixelRect({2600, 700, 500, 500}, display, 2), QRect(2320, 1400, 240, 200));
    EXPECT_EQ(ShotGeometry::pixelRect({1440.2, 0.4, 10.3, 10.2}, display, 1), QRect(0, 0, 11, 11));
    EXPECT_FALSE(ShotGeometry::pixelRect({0, 0, 100, 100}, display, 2)); // on another display
    EXPECT_FALSE(ShotGeometry::pixelRect({1500, 100, 200, 50}, display, 0));
    EXPECT_FALSE(
        ShotGeometry::pixelRect({1500, 100, 200, 50}, display, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(ShotGeometry::pointRect(QRect(120, 200, 400, 100), 2), QRectF(60, 100, 200, 50));
    EXPECT_EQ(ShotGeometry::pointRect(QRect(1, 2, 3, 4), -1), QRectF(1, 2, 3, 4));
}

TEST(ShotGeometry, DisplayAndPickableWindows) {
    const std::vector<QRectF> displays{{0, 0, 1440, 900}, {1440, 0, 1280, 800}};
    EXPECT_EQ(ShotGeometry::displayIndex({1400, 100, 200, 100}, displays), 1);
    EXPECT_EQ(ShotGeometry::displayIndex({1300, 100, 200, 100}, displays), 0);
    EXPECT_FALSE(ShotGeometry::displayIndex({5000, 0, 10, 10}, displays));

    const QRectF display = displays[0];
    EXPECT_TRUE(ShotGeometry::isPickable({100, 100, 8, 8}, {104, 104}, display));
    EXPECT_FALSE(ShotGeometry::isPickable({100, 100, 7.9, 8}, {104, 104}, display));
    EXPECT_FALSE(ShotGeometry::isPickable({100, 100, 50, 50}, {300, 300}, display));    // pointer outside
    EXPECT_TRUE(ShotGeometry::isPickable({1290, 100, 250, 100}, {1400, 150}, display)); // exactly 60 % on
    EXPECT_FALSE(ShotGeometry::isPickable({1291, 100, 250, 100}, {1400, 150}, display));
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(ShotGeometry::isPickable({0, 0, inf, 100}, {1, 1}, display));
}

TEST(ShotGuide, StepsFromStepMarksInCropSpace) {
    Shot shot;
    shot.id = QUuid("{0f8fad5b-d9cb-469f-a165-70867728950e}");
    shot.crop = ShotCrop(NRect{0.5, 0.5, 0.5, 0.5});
    auto first = ShotAnnotation::step({0, 0}, RGBAColor::white);
    first.rect = NRect{0.7, 0.7, 0.1, 0.1}; // centre 0.75 -> 0.5 of the crop
    first.text = "  Open **Settings**\n";
    auto outside = ShotAnnotation::step({0, 0}, RGBAColor::white);
    outside.rect = NRect{0.1, 0.1, 0.1, 0.1};
    shot.annotations = {first, ShotAnnotation::arrow({0, 0}, {1, 1}, RGBAColor::white), outside};

    const QString path = ShotGuide::imagePath(shot);
    EXPECT_EQ(path, "guide-shots/0F8FAD5B-D9CB-469F-A165-70867728950E.png");
    const auto steps = ShotGuide::steps(shot, path, 4);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].title, "Open **Settings**");
    ASSERT_TRUE(steps[0].marker);
    EXPECT_NEAR(steps[0].marker->x, 0.5, 1e-9);
    EXPECT_NEAR(steps[0].marker->y, 0.5, 1e-9);
    EXPECT_EQ(steps[1].title, "Step 2");
    EXPECT_FALSE(steps[1].marker);
    EXPECT_EQ(steps[1].image, path);
    EXPECT_EQ(steps[1].time, 4);
    EXPECT_FALSE(steps[1].zoomed);

    shot.crop = ShotCrop(NRect{0.3, 0.3, 0, 0}); // a collapsed crop divides by its least side
    EXPECT_FALSE(ShotGuide::steps(shot, path, 0)[0].marker);
}

// An unlabelled step mark takes the words of the text mark written beside it; one too far away
// belongs to another part of the picture.
TEST(ShotGuide, StepsAreNamedFromTheTextMarkBesideThem) {
    Shot shot;
    auto save = ShotAnnotation::step({0.2, 0.2}, RGBAColor::white);
    auto lone = ShotAnnotation::step({0.9, 0.9}, RGBAColor::white);
    auto near = ShotAnnotation::mark(ShotAnnotation::Kind::Known::text, NRect{0.25, 0.15, 0.2, 0.05});
    near.text = "Click  Save\nto keep it";
    auto nearer = ShotAnnotation::mark(ShotAnnotation::Kind::Known::text, NRect{0.2, 0.3, 0.2, 0.05});
    nearer.text = "  ";
    shot.annotations = {save, near, nearer, lone};
    const auto steps = ShotGuide::steps(shot, ShotGuide::imagePath(shot), 0);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].title, "Click Save to keep it");
    EXPECT_EQ(steps[1].title, "Step 2");
}

// A guide built again from the clicks keeps the steps shots sent, in their places.
TEST(ShotGuide, ARebuildKeepsTheStepsFromShots) {
    Shot shot;
    shot.annotations = {ShotAnnotation::step({0.5, 0.5}, RGBAColor::white)};
    Project project("Onboarding");
    project.guide = Guide{"Onboarding", "", {GuideStep(1, std::nullopt, std::nullopt, "Click **Old**", {}),
                                             GuideStep(5, std::nullopt, std::nullopt, "Click **Later**", {})}};
    ShotGuide::addSteps(shot, ShotGuide::imagePath(shot), project);
    project.guide->steps[2].time = 3; // moved between the two
    std::swap(project.guide->steps[1], project.guide->steps[2]);
    const Guide rebuilt{"Built", "", {GuideStep(1, std::nullopt, std::nullopt, "Click **New**", {}),
                                      GuideStep(5, std::nullopt, std::nullopt, "Click **Later**", {})}};
    const Guide kept = ShotGuide::keepingShotSteps(rebuilt, *project.guide);
    ASSERT_EQ(kept.steps.size(), 3u);
    EXPECT_EQ(kept.steps[0].title, "Click **New**");
    EXPECT_EQ(kept.steps[1], project.guide->steps[1]);
    EXPECT_TRUE(ShotGuide::isShotStep(kept.steps[1]));
    EXPECT_FALSE(ShotGuide::isShotStep(kept.steps[2]));
}

TEST(ShotGuide, AddStepsReplacesThisShotsStepsAfterTheLatestOther) {
    Shot shot;
    shot.annotations = {ShotAnnotation::step({0.5, 0.5}, RGBAColor::white)};
    const QString path = ShotGuide::imagePath(shot);

    Project project("Onboarding");
    EXPECT_EQ(ShotGuide::addSteps(shot, path, project), 1);
    ASSERT_TRUE(project.guide);
    EXPECT_EQ(project.guide->title, "Onboarding");
    EXPECT_EQ(project.guide->steps[0].time, 0);

    GuideStep recorded(12.5, std::nullopt, std::nullopt, "Click Save", {});
    project.guide->steps.insert(project.guide->steps.begin(), recorded);
    shot.annotations.push_back(ShotAnnotation::step({0.2, 0.2}, RGBAColor::white));
    EXPECT_EQ(ShotGuide::addSteps(shot, path, project), 2);
    ASSERT_EQ(project.guide->steps.size(), 3u); // the earlier step of this shot was replaced
    EXPECT_EQ(project.guide->steps[1].time, 12.5);
    EXPECT_EQ(project.guide->steps[2].title, "Step 2");

    Shot plain;
    Project titled("x");
    titled.meta.title = "How to export";
    EXPECT_EQ(ShotGuide::addSteps(plain, ShotGuide::imagePath(plain), titled), 0);
    EXPECT_EQ(titled.guide->title, "How to export");
}

} // namespace
} // namespace vistrel
