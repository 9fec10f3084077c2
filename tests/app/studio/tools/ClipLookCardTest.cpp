// The cut panel's clip look card: which clip it works on, and that a look chosen there covers
// that clip only, one undo step per choice, and goes again from its row.

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VListRow.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/looks/WallpaperPicker.h"
#include "Vistrel/studio/tools/ClipLookCard.h"
#include "Vistrel/studio/tools/ClipLookTarget.h"
#include "Vistrel/studio/tools/ListRowButton.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/library/Wallpaper.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(ClipLookTargetTest, TheClipUnderThePlayheadOrTheLastOne) {
    const TimeMap plain = [] {
        Project project;
        project.sourceDuration = 10;
        return project.timeMap();
    }();
    struct Case {
        const char* name;
        std::vector<TimeRange> clips;
        double playhead;
        std::optional<TimeRange> expected;
    };
    const std::vector<Case> cases = {
        {"one clip is no clip", {TimeRange(0, 10)}, 1, std::nullopt},
        {"the clip holding the playhead", {TimeRange(0, 4), TimeRange(4, 10)}, 1, TimeRange(0, 3.999)},
        {"a clip's end belongs to the next", {TimeRange(0, 4), TimeRange(4, 10)}, 4, TimeRange(4, 9.999)},
        {"past the end: the last clip", {TimeRange(0, 4), TimeRange(4, 10)}, 12, TimeRange(4, 9.999)},
        {"too short a clip is none", {TimeRange(0, 4), TimeRange(4, 4.04)}, 4.01, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<TimeRange> clip = ClipLookTarget::currentClip(c.clips, plain, c.playhead);
        ASSERT_EQ(clip.has_value(), c.expected.has_value()) << c.name;
        if (!clip) continue;
        EXPECT_NEAR(clip->start, c.expected->start, 1e-6) << c.name;
        EXPECT_NEAR(clip->end, c.expected->end, 1e-6) << c.name;
    }
    // A segment counts as the clip's only within 0.01 s of both bounds.
    const std::vector<LookSegment> looks = {LookSegment(TimeRange(0, 3.98), std::nullopt, 0.2),
                                            LookSegment(TimeRange(4.005, 9.995), std::nullopt, 0.1)};
    EXPECT_FALSE(ClipLookTarget::segmentOf(looks, TimeRange(0, 3.999)));
    EXPECT_EQ(ClipLookTarget::segmentOf(looks, TimeRange(4, 9.999))->id, looks[1].id);
}

struct ClipLookFixture {
    ClipLookFixture() {
        model = fixture.open();
        model->document().edit(QStringLiteral("Split"), EditorDocument::retime,
                               [](Project& project) { project.timeline.splits = {2.0}; });
        model->playback().seek(0.5);
        card = std::make_unique<ClipLookCard>(*model);
        card->resize(316, 900);
        card->show();
    }
    const std::vector<LookSegment>& looks() const { return model->document().project().timeline.looks; }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    std::unique_ptr<ClipLookCard> card;
};

TEST(ClipLookCardTest, AWallpaperChosenForAClipCoversThatClipOnlyAndUndoes) {
    ClipLookFixture f;
    EXPECT_TRUE(f.card->hint()->isHidden());
    EXPECT_FALSE(f.card->toggle()->isChecked());
    EXPECT_FALSE(f.card->wallpaper()->isVisible());
    const Look projectLook = f.model->document().project().look();

    f.card->toggle()->click();
    ASSERT_EQ(f.looks().size(), 1u);
    EXPECT_EQ(f.model->document().lastUndoName(), QStringLiteral("Clip look"));
    EXPECT_EQ(f.looks()[0].background, projectLook.background) << "it starts as the project looks";
    EXPECT_TRUE(f.card->toggle()->isChecked());
    EXPECT_TRUE(f.card->wallpaper()->isVisible());
    EXPECT_EQ(f.card->camera()->isVisible(), f.model->document().project().media.camera.has_value());

    const Wallpaper& chosen = Wallpaper::all().at(3);
    ASSERT_NE(projectLook.background.wallpaperID(), std::optional<QString>(chosen.id));
    const std::size_t steps = f.model->document().undoStack().size();
    f.card->wallpaper()->tile(chosen.id)->click();
    EXPECT_EQ(f.model->document().undoStack().size(), steps + 1);
    EXPECT_EQ(f.card->wallpaper()->selected(), std::optional<QString>(chosen.id));
    const double clipEnd = f.looks()[0].range.end;
    EXPECT_NEAR(f.looks()[0].range.start, 0, 1e-6);
    EXPECT_NEAR(clipEnd, 2, 0.01);
    const Project& project = f.model->document().project();
    EXPECT_EQ(LookSegment::segmentAt(project.timeline.looks, 1.0)->applied(project.look()).background,
              Background::wallpaper(chosen.id));
    EXPECT_FALSE(LookSegment::segmentAt(project.timeline.looks, 3.0)) << "the next clip keeps the project's look";

    f.model->document().undo();
    EXPECT_EQ(f.looks()[0].background, projectLook.background);
    EXPECT_EQ(f.card->wallpaper()->selected(), projectLook.background.wallpaperID());
}

TEST(ClipLookCardTest, PaddingMovesJoinTheLastClipLookStepAndEachWallpaperIsItsOwn) {
    ClipLookFixture f;
    const std::size_t steps = f.model->document().undoStack().size();
    f.card->toggle()->click();
    emit f.card->padding()->valueEdited(0.1);
    emit f.card->padding()->valueEdited(0.2);
    EXPECT_EQ(f.model->document().undoStack().size(), steps + 1) << "the clock has not moved on";
    ASSERT_EQ(f.looks().size(), 1u);
    EXPECT_EQ(f.looks()[0].padding, 0.2);
    EXPECT_NEAR(f.card->padding()->value(), 0.2, 1e-9);
    f.card->wallpaper()->tile(Wallpaper::all().at(1).id)->click();
    f.card->wallpaper()->tile(Wallpaper::all().at(2).id)->click();
    EXPECT_EQ(f.model->document().undoStack().size(), steps + 3);
}

TEST(ClipLookCardTest, ARowRemovesItsLookAndTheSwitchFollows) {
    ClipLookFixture f;
    f.card->toggle()->click();
    f.card->frame()->chips().at(2)->click();
    ASSERT_EQ(f.looks().size(), 1u);
    EXPECT_EQ(f.looks()[0].deviceFrame, DeviceFrame::browser);
    auto* row = f.card->rows()->findChild<ListRowButton*>(QStringLiteral("studio.clipLook.row"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->row()->textView()->text(), QStringLiteral("Clip look 0:00–0:01"));

    row->findChild<VButton*>(QStringLiteral("studio.clipLook.remove"))->click();
    EXPECT_TRUE(f.looks().empty());
    EXPECT_EQ(f.model->document().lastUndoName(), QStringLiteral("Remove clip look"));
    EXPECT_FALSE(f.card->toggle()->isChecked());
    EXPECT_FALSE(f.card->wallpaper()->isVisible());
    EXPECT_TRUE(f.card->rows()->isHidden());

    // On the other clip the switch is off until that clip gets a look of its own.
    f.model->document().undo();
    f.model->playback().seek(3.0);
    EXPECT_FALSE(f.card->toggle()->isChecked());
    f.model->playback().seek(0.5);
    EXPECT_TRUE(f.card->toggle()->isChecked());
}

} // namespace
} // namespace vistrel
