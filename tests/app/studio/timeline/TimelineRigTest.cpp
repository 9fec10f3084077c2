// The timeline on a real take: the recorder records the rig's display while the pointer clicks,
// with the rig's sine microphone, and the take opens in a Studio window. Its filmstrip and
// waveform come from the recorded files, the click's zoom is on the zoom lane, a click on the
// ruler seeks the player, and a split and a delete each undo.

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/recording/RigTake.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/PlayerPreview.h"
#include "Vistrel/studio/timeline/BlockLane.h"
#include "Vistrel/studio/timeline/EditorTimelineView.h"
#include "Vistrel/studio/timeline/SegmentBlockView.h"
#include "Vistrel/studio/timeline/TimelineControls.h"
#include "Vistrel/studio/timeline/TimelineRuler.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioTimelineArea.h"
#include "Vistrel/studio/window/StudioWindow.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace vistrel {
namespace {

// How many distinct colours a picture holds; a blank frame has one.
int colourCount(const QImage& picture) {
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4) colours.insert(picture.pixel(x, y));
    return int(colours.size());
}

class TimelineRigTest : public storetest::StoreTest {
protected:
    DesktopRig rig{DesktopRig::Options{.sound = true}};
};

TEST_F(TimelineRigTest, ATakeShowsItsFilmstripWaveformAndZoomAndTheRulerSplitAndDeleteWork) {
    const std::optional<ProjectPackage> take = recordRigTake(rig, {.seconds = 5, .during = [this] {
        clickWithAnswer(rig, QPoint(DesktopRig::kWidth / 2, DesktopRig::kHeight / 2));
    }});
    ASSERT_TRUE(take) << "the take was not recorded";

    StudioWindow window(take->url);
    window.resize(1600, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EditorModel& model = window.model();
    ASSERT_FALSE(model.document().loadError());
    ASSERT_TRUE(pumpUntil([&] { return window.preview().hasComposition(); }, 20000));
    EditorTimelineView& timeline = *window.body()->timeline()->timeline();
    const auto project = [&model]() -> const Project& { return model.document().project(); };

    // The filmstrip shows the recorded pattern, the waveform the sine.
    ASSERT_TRUE(pumpUntil([&] { return !timeline.media().thumbTimes().empty(); }, 20000));
    EXPECT_GT(colourCount(timeline.media().thumbnail(2)), 4);
    ASSERT_TRUE(pumpUntil([&] { return !timeline.media().peaks().empty() || timeline.media().hasNoAudio(); },
                          20000));
    ASSERT_FALSE(timeline.media().hasNoAudio()) << "the microphone's sound has no waveform";
    EXPECT_GT(*std::max_element(timeline.media().peaks().begin(), timeline.media().peaks().end()), 0.05f);

    // The click made a zoom, and the lane shows it.
    ASSERT_FALSE(project().timeline.zooms.empty()) << "the click made no zoom";
    for (const ZoomSegment& zoom : project().timeline.zooms) {
        SegmentBlockView* block = timeline.zoomLane()->blockView(zoom.id);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(block->isVisible());
    }

    // A click on the ruler seeks the player there.
    const double pixelsPerSecond = timeline.pixelsPerSecond();
    QTest::mouseClick(timeline.ruler(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(static_cast<int>(3 * pixelsPerSecond), 8));
    EXPECT_NEAR(model.playback().playhead(), 3, 0.03);
    EXPECT_TRUE(pumpUntil([&] { return std::abs(window.preview().player().currentTime() - 3) < 0.05; }, 5000))
        << window.preview().player().currentTime();

    // Split at the playhead, and undo it.
    auto* split = timeline.controls()->findChild<VButton*>(QStringLiteral("timeline.split"));
    ASSERT_NE(split, nullptr);
    const std::size_t splits = project().timeline.splits.size();
    QTest::mouseClick(split, Qt::LeftButton);
    ASSERT_EQ(project().timeline.splits.size(), splits + 1);
    EXPECT_NEAR(project().timeline.splits.back(), 3, 0.05);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(project().timeline.splits.size(), splits);

    // Delete the zoom, and undo it.
    const ZoomSegment zoom = project().timeline.zooms.front();
    SegmentBlockView* block = timeline.zoomLane()->blockView(zoom.id);
    QTest::mouseClick(block, Qt::LeftButton, Qt::NoModifier, block->rect().center());
    auto* remove = timeline.controls()->findChild<VButton*>(QStringLiteral("timeline.delete"));
    ASSERT_TRUE(remove->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_TRUE(std::none_of(project().timeline.zooms.begin(), project().timeline.zooms.end(),
                             [&zoom](const ZoomSegment& z) { return z.id == zoom.id; }));
    EXPECT_EQ(timeline.zoomLane()->blockView(zoom.id), nullptr);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_FALSE(project().timeline.zooms.empty());
    EXPECT_EQ(project().timeline.zooms.front(), zoom);
    EXPECT_NE(timeline.zoomLane()->blockView(zoom.id), nullptr);

    QCoreApplication::processEvents();
    window.body()->timeline()->grab().save(studioScreenshotFolder() + QStringLiteral("/timeline-rig-take.png"));
    window.close();
}

} // namespace
} // namespace vistrel
