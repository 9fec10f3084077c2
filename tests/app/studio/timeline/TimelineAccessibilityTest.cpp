// The timeline as a screen reader meets it, through Qt's accessibility on the sample project:
// lanes say when they are paused or empty, blocks say when they are selected, every mark the
// lanes paint (cuts, speeds, proposed cuts, scenes, cards) is an element with its name and
// actions, and the actions change the project as the mouse does, one undo step each.

#include "tests/app/studio/StudioFixture.h"
#include "tests/support/QStringPrinter.h"

#include "Vistrel/design/accessibility/AccessibleHost.h"
#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/timeline/BlockLane.h"
#include "Vistrel/studio/timeline/CardsLane.h"
#include "Vistrel/studio/timeline/EditorTimelineView.h"
#include "Vistrel/studio/timeline/ProposalMarksView.h"
#include "Vistrel/studio/timeline/ScenesLane.h"
#include "Vistrel/studio/timeline/SegmentBlockView.h"
#include "Vistrel/studio/timeline/TimelineRuler.h"
#include "Vistrel/studio/timeline/TimelineControls.h"
#include "Vistrel/studio/timeline/VideoLane.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioTimelineArea.h"
#include "Vistrel/studio/window/StudioWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

QString name(QAccessibleInterface* element) { return element->text(QAccessible::Name); }

// The children of `widget`'s element whose name starts with `prefix`.
std::vector<QAccessibleInterface*> elements(QWidget* widget, const QString& prefix) {
    QAccessibleInterface* host = QAccessible::queryAccessibleInterface(widget);
    std::vector<QAccessibleInterface*> found;
    for (int i = 0; i < host->childCount(); ++i)
        if (QAccessibleInterface* child = host->child(i); child && name(child).startsWith(prefix)) found.push_back(child);
    return found;
}

// The element a screen reader finds under a point of the screen: from the window down, each
// step the child at the point, as the desktop's accessibility bridge asks.
QAccessibleInterface* elementAt(QWidget* window, QPoint point) {
    QAccessibleInterface* at = QAccessible::queryAccessibleInterface(window);
    while (QAccessibleInterface* child = at->childAt(point.x(), point.y())) at = child;
    return at;
}

void perform(QAccessibleInterface* element, const QString& action) {
    ASSERT_TRUE(element->actionInterface()->actionNames().contains(action))
        << name(element).toStdString() << " lacks " << action.toStdString();
    element->actionInterface()->doAction(action);
    QCoreApplication::processEvents();
}

class TimelineAccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new StudioWindow(fixture.package);
        window->resize(1600, 1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_FALSE(window->model().document().loadError());
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EditorModel& model() { return window->model(); }
    EditorTimelineView& timeline() { return *window->body()->timeline()->timeline(); }
    const Project& project() { return model().document().project(); }
    void edit(const std::function<void(Project&)>& change) {
        ASSERT_TRUE(model().document().edit(QStringLiteral("Set up"), change));
        QCoreApplication::processEvents();
    }
    std::size_t steps() { return model().document().undoStack().size(); }

    StudioFixture fixture;
    StudioWindow* window = nullptr;
};

TEST_F(TimelineAccessibilityTest, LanesSayWhenTheyArePausedOrEmptyAndBlocksWhenSelected) {
    edit([](Project& project) {
        project.timeline.layouts.clear();
        project.timeline.annotations.clear();
        project.timeline.masks.clear();
        project.zoomsPaused = true;
    });
    const struct {
        QWidget* lane;
        const char* spoken;
    } lanes[] = {{timeline().zoomLane(), "Zoom track, paused"},
                 {timeline().layoutLane(), "Layout track, empty"},
                 {timeline().overlayLane(), "Overlays track, empty"}};
    for (const auto& lane : lanes)
        EXPECT_EQ(name(QAccessible::queryAccessibleInterface(lane.lane)), QString::fromUtf8(lane.spoken));
    edit([](Project& project) { project.zoomsPaused = false; });
    EXPECT_EQ(name(QAccessible::queryAccessibleInterface(timeline().zoomLane())), QStringLiteral("Zoom track"));

    // The zoom lane's own action adds a zoom at the playhead, as a double click does.
    const std::size_t zooms = project().timeline.zooms.size(), before = steps();
    perform(QAccessible::queryAccessibleInterface(timeline().zoomLane()), BlockLane::tr("Add a zoom at the playhead"));
    EXPECT_EQ(project().timeline.zooms.size(), zooms + 1);
    EXPECT_EQ(steps(), before + 1);

    ASSERT_GE(project().timeline.zooms.size(), 2u);
    QAccessibleInterface* first = QAccessible::queryAccessibleInterface(
        timeline().zoomLane()->blockView(project().timeline.zooms[0].id));
    QAccessibleInterface* second = QAccessible::queryAccessibleInterface(
        timeline().zoomLane()->blockView(project().timeline.zooms[1].id));
    perform(first, SegmentBlockView::tr("Select"));
    EXPECT_TRUE(first->state().selected);
    EXPECT_FALSE(first->state().checked);
    EXPECT_FALSE(second->state().selected);
    EXPECT_EQ(first->text(QAccessible::Description), QStringLiteral("Use the actions to move or delete it"));
}

TEST_F(TimelineAccessibilityTest, TheVideoLanesMarksAreElementsOfTheirOwn) {
    edit([](Project& project) {
        project.timeline.cuts = {Cut(TimeRange(5, 6), Cut::Reason::manual)};
        project.timeline.speeds = {SpeedRange(TimeRange(8, 10), 2)};
    });
    model().session().setPauseProposal(PauseProposal{PausePreset::normal, {TimeRange(2, 3), TimeRange(3.5, 4)}, false, 0});
    QCoreApplication::processEvents();
    VideoLane* lane = timeline().videoLane();

    const std::vector<QAccessibleInterface*> cuts = elements(lane, QStringLiteral("Cut at "));
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_EQ(name(cuts[0]), QStringLiteral("Cut at 0:05"));
    const std::vector<QAccessibleInterface*> speeds = elements(lane, QStringLiteral("Speed "));
    ASSERT_EQ(speeds.size(), 1u);
    EXPECT_TRUE(name(speeds[0]).endsWith(QStringLiteral("×, 0:07 to 0:08"))) << name(speeds[0]).toStdString();
    const std::vector<QAccessibleInterface*> proposed = elements(lane, QStringLiteral("Proposed cut, "));
    ASSERT_EQ(proposed.size(), 2u);
    EXPECT_EQ(name(proposed[0]), QStringLiteral("Proposed cut, 0:02 to 0:03"));
    EXPECT_EQ(AccessibleHosts::identifier(proposed[1]), QStringLiteral("timeline.proposedCut.1"));
    // Each lies where it is drawn, inside the lane.
    const QRect laneOnScreen(lane->mapToGlobal(QPoint(0, 0)), lane->size());
    EXPECT_TRUE(laneOnScreen.intersects(proposed[0]->rect()));
    EXPECT_EQ(proposed[0]->parent(), QAccessible::queryAccessibleInterface(lane));

    // Once the proposal goes, so do its elements.
    model().session().setPauseProposal(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_TRUE(elements(lane, QStringLiteral("Proposed cut, ")).empty());
    EXPECT_FALSE(proposed[0]->isValid());
}

TEST_F(TimelineAccessibilityTest, ScenesAndCardsAreButtonsWhoseActionsDoWhatTheMouseDoes) {
    edit([](Project& project) {
        project.meta.chapters = {Chapter(0, QStringLiteral("Intro")), Chapter(4, QStringLiteral("Setup"))};
        project.editCards([](VideoCards& cards) {
            cards.title.enabled = true;
            cards.title.text = QStringLiteral("Hello");
            cards.end.enabled = true;
        });
    });
    const std::vector<QAccessibleInterface*> scenes = elements(timeline().scenesLane(), QStringLiteral("Scene "));
    ASSERT_EQ(scenes.size(), 2u);
    // The title card pauses the video, so the second scene starts later in the output.
    const double setup = timeline().scenesLane()->value().spans[1].start;
    EXPECT_TRUE(name(scenes[1]).startsWith(QStringLiteral("Scene Setup, ") + clockText(setup) + QStringLiteral(" to ")))
        << name(scenes[1]).toStdString();
    EXPECT_EQ(scenes[1]->role(), QAccessible::Button);
    EXPECT_EQ(scenes[1]->text(QAccessible::Description), QStringLiteral("Jumps there"));
    EXPECT_EQ(AccessibleHosts::identifier(scenes[1]), QStringLiteral("timeline.scene"));
    perform(scenes[1], QAccessibleActionInterface::pressAction());
    EXPECT_NEAR(model().playback().playhead(), setup, 0.05);
    EXPECT_TRUE(scenes[1]->state().selected);
    EXPECT_FALSE(scenes[0]->state().selected);

    const std::vector<QAccessibleInterface*> titles = elements(timeline().cardsLane(), QStringLiteral("Title card, "));
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_TRUE(name(titles[0]).startsWith(QStringLiteral("Title card, Hello, 0:00 to "))) << name(titles[0]).toStdString();
    EXPECT_EQ(titles[0]->text(QAccessible::Description), QStringLiteral("Opens the Brand tool"));
    EXPECT_EQ(AccessibleHosts::identifier(titles[0]), QStringLiteral("timeline.card"));
    perform(titles[0], CardsLane::tr("Edit in Brand"));
    EXPECT_EQ(window->studio().tool(), StudioTool::brand);
    const std::size_t before = steps();
    perform(titles[0], CardsLane::tr("Turn this card off"));
    EXPECT_FALSE(project().cards->title.enabled);
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(model().document().lastUndoName(), QStringLiteral("Remove title card"));
    EXPECT_TRUE(elements(timeline().cardsLane(), QStringLiteral("Title card, ")).empty());
}

TEST_F(TimelineAccessibilityTest, AnEmptyCardsLaneOffersToBrandTheVideo) {
    // Tilted zooms show their angle's badge, in the picture written for review.
    edit([](Project& project) {
        project.cards.reset();
        project.updateLook([](Look& look) { look.angles.angle = ZoomAngle(AnglePosition::highLeft, ZoomAngle::kDefaultDepth); });
    });
    QAbstractButton* brandIt = nullptr;
    for (QAbstractButton* button : timeline().cardsLane()->findChildren<QAbstractButton*>())
        if (button->text() == QStringLiteral("Brand it")) brandIt = button;
    ASSERT_NE(brandIt, nullptr);
    EXPECT_TRUE(brandIt->isVisible());
    EXPECT_TRUE(brandIt->isEnabled());
    EXPECT_EQ(name(QAccessible::queryAccessibleInterface(timeline().cardsLane())), QStringLiteral("Cards track, empty"));
    ASSERT_TRUE(window->body()->timeline()->grab().save(studioScreenshotFolder() +
                                                        QStringLiteral("/timeline-brand-it-and-angles.png")));
    brandIt->click();
    EXPECT_TRUE(window->studio().working() || !window->studio().assistant().history().empty());
}

TEST_F(TimelineAccessibilityTest, TheAddAndTrimMenusItemsAreTheirButtonsActions) {
    QAccessibleInterface* trim =
        QAccessible::queryAccessibleInterface(window->findChild<QWidget*>("timeline.trim"));
    ASSERT_TRUE(trim && trim->actionInterface());
    EXPECT_EQ(trim->actionInterface()->actionNames(),
              (QStringList{QAccessibleActionInterface::pressAction(), "Trim start to playhead",
                           "Trim end to playhead", "Reset trim", "Restore all cuts"}));
    QAccessibleInterface* add =
        QAccessible::queryAccessibleInterface(window->findChild<QWidget*>("timeline.add"));
    ASSERT_TRUE(add);
    const std::size_t labels = project().timeline.annotations.size();
    const std::size_t before = steps();
    perform(add, QStringLiteral("Text label"));
    ASSERT_EQ(project().timeline.annotations.size(), labels + 1);
    EXPECT_EQ(project().timeline.annotations.back().kind, Annotation::Kind::text);
    EXPECT_EQ(steps(), before + 1);
}

TEST_F(TimelineAccessibilityTest, TheTimecodeIsThePlayheadAndTheZoomSliderReadsInPoints) {
    model().playback().seek(3.4);
    QCoreApplication::processEvents();
    auto* timecode = timeline().controls()->findChild<VLabel*>(QStringLiteral("timeline.timecode"));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(timecode);
    EXPECT_EQ(name(spoken), QStringLiteral("Playhead"));
    EXPECT_TRUE(spoken->text(QAccessible::Value).startsWith(QStringLiteral("0:03 of 0:"))) << spoken->text(QAccessible::Value).toStdString();
    EXPECT_EQ(timecode->text(), QStringLiteral("0:03.4"));
    // The ruler is the adjustable playhead: a slider whose number is the playhead in seconds, the
    // form of a value the desktop's screen readers are given.
    QAccessibleInterface* ruler = QAccessible::queryAccessibleInterface(timeline().ruler());
    EXPECT_EQ(ruler->role(), QAccessible::Slider);
    EXPECT_EQ(ruler->text(QAccessible::Value), spoken->text(QAccessible::Value));
    ASSERT_NE(ruler->valueInterface(), nullptr);
    EXPECT_NEAR(ruler->valueInterface()->currentValue().toDouble(), 3.4, 0.05);
    EXPECT_EQ(ruler->valueInterface()->minimumValue().toDouble(), 0);
    EXPECT_EQ(ruler->valueInterface()->maximumValue().toDouble(), timeline().ruler()->value().duration);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(timeline().zoomLane())->valueInterface(), nullptr);

    timeline().setPixelsPerSecond(40.5);
    QCoreApplication::processEvents();
    auto* slider = timeline().controls()->findChild<QSlider*>(QStringLiteral("timeline.zoomSlider"));
    QAccessibleInterface* zoom = QAccessible::queryAccessibleInterface(slider);
    EXPECT_EQ(zoom->role(), QAccessible::Slider);
    EXPECT_EQ(zoom->text(QAccessible::Name), QStringLiteral("Timeline zoom"));
    EXPECT_EQ(zoom->text(QAccessible::Value), QStringLiteral("41 points a second"));
    EXPECT_EQ(zoom->valueInterface()->currentValue().toInt(), 41);
    // Stepping it as a screen reader does zooms the timeline.
    ASSERT_NE(zoom->actionInterface(), nullptr);
    zoom->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(zoom->text(QAccessible::Value), QStringLiteral("42 points a second"));
    EXPECT_NEAR(timeline().pixelsPerSecond(), 42, 0.01);
}

TEST_F(TimelineAccessibilityTest, ThePointFindsTheProposalsMarkOrTheBlockOrTheLaneBeneathIt) {
    // A zoom well before the sample's first, whose removal the proposal shows.
    const std::size_t before = project().timeline.zooms.size();
    edit([](Project& project) {
        ZoomSegment early = project.timeline.zooms.front();
        early.id = QUuid::createUuid();
        early.range = TimeRange(0.1, 0.7);
        project.timeline.zooms.push_back(early);
    });
    ASSERT_EQ(project().timeline.zooms.size(), before + 1);
    const ZoomSegment marked = project().timeline.zooms.front(), unmarked = project().timeline.zooms.back();
    ASSERT_GT(marked.range.start, unmarked.range.end + 0.2);
    NiloProposal proposal;
    proposal.project = project();
    proposal.zoomsRemoved = {marked};
    model().session().setNiloProposal(proposal);
    QCoreApplication::processEvents();
    BlockLane* lane = timeline().zoomLane();
    ProposalMarksView* marks = lane->proposalMarks();
    ASSERT_EQ(marks->marks().size(), 1u);

    // Over the mark: the mark, drawn over the block it would remove.
    const QPoint onMark = marks->mapToGlobal(marks->markRect(marks->marks()[0]).center().toPoint());
    QAccessibleInterface* found = elementAt(window, onMark);
    EXPECT_EQ(name(found), marks->marks()[0].accessibilityLabel);
    EXPECT_EQ(found->parent(), QAccessible::queryAccessibleInterface(marks));
    // Over a block no mark covers: the block.
    SegmentBlockView* block = lane->blockView(unmarked.id);
    found = elementAt(window, block->mapToGlobal(block->rect().center()));
    EXPECT_EQ(found->object(), block) << name(found).toStdString();
    // Over the lane between blocks: the lane, not the overlay of marks.
    std::optional<QPoint> bare;
    for (int x = 0; x < lane->width() && !bare; x += 4) {
        const QPoint point(x, lane->height() / 2);
        bool covered = marks->markRect(marks->marks()[0]).contains(point);
        for (const ZoomSegment& zoom : project().timeline.zooms)
            covered = covered || lane->blockView(zoom.id)->geometry().contains(point);
        if (!covered) bare = lane->mapToGlobal(point);
    }
    ASSERT_TRUE(bare);
    EXPECT_EQ(elementAt(window, *bare)->object(), lane);
}

} // namespace
} // namespace vistrel
