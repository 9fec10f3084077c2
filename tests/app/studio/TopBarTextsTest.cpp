#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/PlayerPreview.h"
#include "Render/playback/PacedAudioOutput.h"
#include "Vistrel/studio/topbar/TopBarTexts.h"
#include "Vistrel/studio/window/TimelineHeight.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <limits>

namespace vistrel {
namespace {

using TopBarTexts::SaveState;

TEST(TopBarTextsTest, DurationsAreWholeMinutesAndSecondsWithoutHours) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{59.9, "0:59"},
                 {60, "1:00"},
                 {75.9, "1:15"},
                 {3600, "60:00"},
                 {3725, "62:05"},
                 {-4, "0:00"},
                 {std::numeric_limits<double>::quiet_NaN(), "0:00"},
                 {std::numeric_limits<double>::infinity(), "0:00"},
                 {1e300, "16666666666666:40"}};
    for (const auto& c : cases)
        EXPECT_EQ(TopBarTexts::durationText(c.seconds), c.text) << c.seconds;
}

// The length shown is what the player plays: a document claiming more than its recording holds
// (by mistake or on purpose) must not show its own figure once the preview is built.
TEST(TopBarTextsTest, TheLengthIsTheBuiltPreviewsNotTheDocumentsClaim) {
    for (const double claimed : {20.0, 1e7}) {
        StudioFixture fixture;
        Project project = ProjectPackage(fixture.package).load();
        const double recorded = project.sourceDuration;
        project.sourceDuration = claimed;
        ProjectPackage(fixture.package).save(project);
        EditorModel::Environment environment;
        environment.preview = std::make_shared<PlayerPreview>(std::make_shared<PacedAudioOutput>());
        EditorModel model(fixture.package, environment);
        ASSERT_TRUE(pumpUntil([&] { return TopBarTexts::read(model).durationSeconds < claimed; }, 20000))
            << "claimed " << claimed;
        EXPECT_NEAR(TopBarTexts::read(model).durationSeconds, recorded, 0.5);
        model.close();
    }
}

TEST(TopBarTextsTest, TheSaveStateFollowsBlockedThenFailedThenDirty) {
    const struct {
        bool blocked, failed, dirty;
        SaveState state;
        const char* text;
    } cases[] = {{true, true, true, SaveState::readOnly, "Read-only"},
                 {false, true, true, SaveState::failed, "Not saved"},
                 {false, false, true, SaveState::saving, "Saving…"},
                 {false, false, false, SaveState::saved, "Saved"}};
    for (const auto& c : cases) {
        TopBarTexts::Inputs inputs;
        inputs.editingBlocked = c.blocked;
        inputs.saveFailed = c.failed;
        inputs.dirty = c.dirty;
        EXPECT_EQ(TopBarTexts::saveState(inputs), c.state);
        EXPECT_EQ(TopBarTexts::saveText(c.state), c.text);
    }
}

TEST(TopBarTextsTest, TheSubtitleNamesRecoveryAndAProjectNameHiddenByTheVideoTitle) {
    TopBarTexts::Inputs inputs;
    inputs.durationSeconds = 75;
    inputs.projectName = QStringLiteral("Take 3");
    inputs.displayName = QStringLiteral("Take 3");
    EXPECT_EQ(TopBarTexts::subtitle(inputs), "1:15 · Saved");
    EXPECT_EQ(TopBarTexts::detail(inputs), "1:15 · Saved") << "no capture description";

    inputs.dirty = true;
    inputs.recovered = true;
    inputs.displayName = QStringLiteral("How to sign up");
    inputs.sourceDescription = QStringLiteral("Display · 1920 × 1080");
    EXPECT_EQ(TopBarTexts::subtitle(inputs), "1:15 · Saving… · Recovered after a crash · Take 3");
    EXPECT_EQ(TopBarTexts::detail(inputs),
              "1:15 · Saving… · Recovered after a crash · Take 3 · Display · 1920 × 1080");
}

TEST(TimelineHeightTest, TheTimelineFitsItsLanesYieldsToTheStageAndNeverShrinksBelow150) {
    using namespace TimelineHeight;
    const struct {
        double stored, fitted, available, shown;
    } cases[] = {
        {0, fittedComfortable, 900, 330},
        {0, fittedCompact, 900, 298},
        {-5, fittedComfortable, 900, 330},
        {500, 330, 700, 330},
        {200, 330, 700, 200},
        {500, 330, 400, 150},
        {200, 330, 400, 150},
        {80, 330, 900, 150},
        {330, 298, 900, 298},
    };
    for (const auto& c : cases)
        EXPECT_EQ(displayed(c.stored, c.fitted, c.available), c.shown)
            << c.stored << " stored, " << c.fitted << " fitted, " << c.available << " available";
}

TEST(TimelineHeightTest, ADragStoresItsHeightOrZeroNearTheFittedHeight) {
    using namespace TimelineHeight;
    EXPECT_EQ(afterDrag(330, 500, 330), 150) << "dragged far down";
    EXPECT_EQ(afterDrag(200, -400, 330), 0) << "dragged up past the fitted height";
    EXPECT_EQ(afterDrag(200, -129.5, 330), 0) << "within a point of the fitted height";
    EXPECT_EQ(afterDrag(200, -100, 330), 300);
    EXPECT_EQ(afterDrag(200, 20, 330), 180);
}

} // namespace
} // namespace vistrel
