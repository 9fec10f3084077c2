// The timeline in a Studio window on the sample project, as a user works it with the mouse: the
// filmstrip and waveform come from the recording, the zoom lane shows the take's zooms, dragging
// a zoom moves it as one undo step, edges keep their minimum, the ruler seeks, split and delete
// undo, and a pause proposal shows in red with Remove and Cancel. Pictures in two themes at the
// window's smallest and a large size are written for review.

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/support/QStringPrinter.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/DurationLabel.h"
#include "Vistrel/editor/PlayerPreview.h"
#include "Vistrel/studio/assistant/NiloAssistant.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/timeline/CaptionsLane.h"
#include "Vistrel/studio/timeline/BlockLane.h"
#include "Vistrel/studio/timeline/EditorTimelineView.h"
#include "Vistrel/studio/timeline/PlayheadLayer.h"
#include "Vistrel/studio/timeline/ProposalMarksView.h"
#include "Vistrel/studio/timeline/ScenesLane.h"
#include "Vistrel/studio/timeline/SegmentBlockView.h"
#include "Vistrel/studio/timeline/TimelineControls.h"
#include "Vistrel/studio/timeline/TimelineRuler.h"
#include "Vistrel/studio/timeline/VideoLane.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioTimelineArea.h"
#include "Vistrel/studio/window/StudioWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Sends a left-button drag through Qt's event delivery, pausing between steps like a hand. The
// path is fixed on the screen, as a pointer's is: a dragged block moves under it, so each event's
// local position is taken from the screen position at the moment it is sent.
void drag(QWidget* widget, QPoint from, QPoint to, int steps = 6) {
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    const auto send = [widget](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(widget->mapFromGlobal(global)), QPointF(global),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, origin + from, Qt::LeftButton);
    for (int i = 1; i <= steps; ++i)
        send(QEvent::MouseMove, origin + from + (to - from) * i / steps, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, origin + to, Qt::NoButton);
}

// Counts the paints a widget gets and how wide each was.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;
    int widest = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            widest = std::max(widest, static_cast<QPaintEvent*>(event)->rect().width());
        }
        return false;
    }
};

class EditorTimelineViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new StudioWindow(fixture.package);
        window->resize(1600, 1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_FALSE(window->model().document().loadError());
        ASSERT_TRUE(pumpUntil([&] { return window->preview().hasComposition(); }, 20000));
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EditorModel& model() { return window->model(); }
    EditorTimelineView& timeline() { return *window->body()->timeline()->timeline(); }
    const Project& project() { return model().document().project(); }

    StudioFixture fixture;
    StudioWindow* window = nullptr;
};

TEST_F(EditorTimelineViewTest, TheFilmstripWaveformAndZoomsOfTheTakeAppear) {
    ASSERT_FALSE(project().timeline.zooms.empty());
    ASSERT_TRUE(pumpUntil([&] { return !timeline().media().thumbTimes().empty(); }, 20000));
    ASSERT_TRUE(pumpUntil([&] { return !timeline().media().peaks().empty() || timeline().media().hasNoAudio(); },
                          20000));
    EXPECT_FALSE(timeline().media().thumbnail(0).isNull());
    EXPECT_EQ(timeline().videoLane()->value().thumbsLoaded, timeline().media().thumbTimes().size());
    for (const ZoomSegment& zoom : project().timeline.zooms) {
        SegmentBlockView* block = timeline().zoomLane()->blockView(zoom.id);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(block->isVisible());
        EXPECT_EQ(block->objectName(),
                  QStringLiteral("timeline.zoom.") + zoom.id.toString(QUuid::WithoutBraces).toUpper());
        EXPECT_TRUE(block->accessibleName().startsWith(QStringLiteral("Zoom, ")));
    }
}

TEST_F(EditorTimelineViewTest, DraggingAZoomMovesItAndCtrlZUndoesExactlyThatMove) {
    const ZoomSegment zoom = project().timeline.zooms.front();
    const std::size_t steps = model().document().undoStack().size();
    SegmentBlockView* block = timeline().zoomLane()->blockView(zoom.id);
    ASSERT_NE(block, nullptr);
    const double pixelsPerSecond = timeline().pixelsPerSecond();
    const double outputStart = timeline().zoomLane()->value().blocks.front().range.start;
    const QPoint middle = block->rect().center();
    // Short drags: the sample's zoom has well under a second of room after it.
    drag(block, middle, middle + QPoint(static_cast<int>(pixelsPerSecond / 2), 0));
    const ZoomSegment moved = project().timeline.zooms.front();
    // Half a second later on the output; the recording range keeps its length.
    EXPECT_NEAR(timeline().zoomLane()->value().blocks.front().range.start, outputStart + 0.5, 0.05);
    EXPECT_NEAR(moved.range.duration(), zoom.range.duration(), 1e-9);
    EXPECT_EQ(moved.source, ZoomSegment::Source::manual);
    EXPECT_EQ(model().session().selection(), Selection::zoom(zoom.id));
    ASSERT_EQ(model().document().undoStack().size(), steps + 1);
    // The block follows the project.
    EXPECT_NEAR(block->x(), timeline().geometry().x(timeline().zoomLane()->value().blocks.front().range.start), 1);

    // A second drag right after it is a step of its own.
    drag(block, block->rect().center(), block->rect().center() + QPoint(static_cast<int>(pixelsPerSecond / 5), 0));
    ASSERT_EQ(model().document().undoStack().size(), steps + 2)
        << project().timeline.zooms.front().range.start << " after " << moved.range.start;

    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(project().timeline.zooms.front().range, moved.range);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(project().timeline.zooms.front().range, zoom.range);
    EXPECT_EQ(model().document().undoStack().size(), steps);
}

TEST_F(EditorTimelineViewTest, ResizingAZoomKeepsItsMinimumLength) {
    const ZoomSegment zoom = project().timeline.zooms.front();
    SegmentBlockView* block = timeline().zoomLane()->blockView(zoom.id);
    ASSERT_NE(block, nullptr);
    const QPoint trailing(block->width() - 2, block->height() / 2);
    drag(block, trailing, trailing - QPoint(2000, 0));
    const TimeRange range = project().timeline.zooms.front().range;
    EXPECT_NEAR(range.start, zoom.range.start, 1e-9);
    EXPECT_GE(range.duration(), BlockEditing::kMinimumSourceSeconds - 1e-9);
    EXPECT_LE(range.duration(), SegmentBlockView::kMinOutputSeconds + 1e-9);
    EXPECT_GE(block->width(), SegmentBlockView::kMinWidth);
}

TEST_F(EditorTimelineViewTest, ClickingTheRulerAndDraggingThePlayheadSeek) {
    TimelineRuler* ruler = timeline().ruler();
    const double pixelsPerSecond = timeline().pixelsPerSecond();
    QTest::mouseClick(ruler, Qt::LeftButton, Qt::NoModifier, QPoint(static_cast<int>(3 * pixelsPerSecond), 8));
    EXPECT_NEAR(model().playback().playhead(), 3, 0.03);
    EXPECT_FALSE(model().playback().scrubbing());
    drag(ruler, QPoint(static_cast<int>(3 * pixelsPerSecond), 8), QPoint(static_cast<int>(7 * pixelsPerSecond), 8));
    EXPECT_NEAR(model().playback().playhead(), 7, 0.03);
    EXPECT_NEAR(timeline().playheadLayer()->x(), 7 * pixelsPerSecond, 1.5);
    // Left of the start pins to 0.
    drag(ruler, QPoint(20, 8), QPoint(-300, 8));
    EXPECT_EQ(model().playback().playhead(), 0);
    // The playhead's accessible actions step it.
    ruler->doAccessibleAction(TimelineRuler::tr("Forward 5 seconds"));
    EXPECT_NEAR(model().playback().playhead(), 5, 1e-9);
    EXPECT_EQ(ruler->accessibleValue(),
              QStringLiteral("0:05 of ") + clockText(timeline().duration()));
}

TEST_F(EditorTimelineViewTest, MovingThePlayheadRepaintsOnlyAStripOfTheLanes) {
    // New thumbnails repaint the video lane whole; wait for them first.
    ASSERT_TRUE(pumpUntil([&] { return !timeline().media().thumbTimes().empty(); }, 20000));
    QTest::qWait(100);
    PaintCounter zooms(timeline().zoomLane());
    PaintCounter video(timeline().videoLane());
    QCoreApplication::processEvents();
    zooms.widest = video.widest = 0;
    for (double t = 1; t < 6; t += 0.25) {
        model().playback().setPlayhead(t);
        QCoreApplication::processEvents();
    }
    // The strips the playhead leaves and enters, never the lane's whole width.
    EXPECT_LE(zooms.widest, 64);
    EXPECT_LE(video.widest, 64);
    EXPECT_FALSE(timeline().zoomLane()->setValue(timeline().zoomLane()->value()));
}

TEST_F(EditorTimelineViewTest, SplitAndDeleteWorkAndUndo) {
    model().playback().seek(4);
    const std::size_t splits = project().timeline.splits.size();
    auto* split = timeline().controls()->findChild<VButton*>(QStringLiteral("timeline.split"));
    ASSERT_NE(split, nullptr);
    QTest::mouseClick(split, Qt::LeftButton);
    ASSERT_EQ(project().timeline.splits.size(), splits + 1);
    EXPECT_EQ(timeline().videoLane()->value().revision, model().document().revision());
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(project().timeline.splits.size(), splits);

    const ZoomSegment zoom = project().timeline.zooms.front();
    SegmentBlockView* block = timeline().zoomLane()->blockView(zoom.id);
    QTest::mouseClick(block, Qt::LeftButton, Qt::NoModifier, block->rect().center());
    EXPECT_EQ(model().session().selection(), Selection::zoom(zoom.id));
    EXPECT_NEAR(model().playback().playhead(), timeline().zoomLane()->value().blocks.front().range.start, 0.02);
    auto* remove = timeline().controls()->findChild<VButton*>(QStringLiteral("timeline.delete"));
    ASSERT_TRUE(remove->isEnabled());
    const std::size_t zoomCount = project().timeline.zooms.size();
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(project().timeline.zooms.size(), zoomCount - 1);
    EXPECT_EQ(timeline().zoomLane()->blockView(zoom.id), nullptr);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(project().timeline.zooms.size(), zoomCount);
    EXPECT_NE(timeline().zoomLane()->blockView(zoom.id), nullptr);

    // A block's own Delete action removes it as "Delete zoom" and clears the selection.
    timeline().zoomLane()->blockView(zoom.id)->doAccessibleAction(SegmentBlockView::tr("Select"));
    timeline().zoomLane()->blockView(zoom.id)->doAccessibleAction(SegmentBlockView::tr("Delete"));
    EXPECT_EQ(project().timeline.zooms.size(), zoomCount - 1);
    EXPECT_FALSE(model().session().selection());
}

TEST_F(EditorTimelineViewTest, AZoomsAccessibleActionsMoveItByASecond) {
    const ZoomSegment zoom = project().timeline.zooms.front();
    SegmentBlockView* block = timeline().zoomLane()->blockView(zoom.id);
    ASSERT_TRUE(block->accessibleActionNames().contains(QAccessibleActionInterface::increaseAction()));
    block->doAccessibleAction(QAccessibleActionInterface::increaseAction());
    EXPECT_NEAR(project().timeline.zooms.front().range.start, zoom.range.start + 1, 0.02);
    block->doAccessibleAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_NEAR(project().timeline.zooms.front().range.start, zoom.range.start, 0.02);
}

TEST_F(EditorTimelineViewTest, APauseProposalShowsInRedWithRemoveAndCancel) {
    const PauseProposal proposal{PausePreset::normal, {TimeRange(2, 3), TimeRange(6, 6.8)}, false, 0};
    model().session().setPauseProposal(proposal);
    QCoreApplication::processEvents();
    EXPECT_EQ(timeline().videoLane()->value().red.size(), 2u);
    auto* status = timeline().controls()->findChild<VLabel*>(QStringLiteral("timeline.status"));
    auto* confirm = timeline().controls()->findChild<VLinkButton*>(QStringLiteral("timeline.status.confirm"));
    auto* cancel = timeline().controls()->findChild<VLinkButton*>(QStringLiteral("timeline.status.cancel"));
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("2 pauses")));
    EXPECT_TRUE(confirm->isVisible());
    EXPECT_EQ(confirm->text(), QStringLiteral("Remove"));
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(model().session().pauseProposal());
    EXPECT_TRUE(timeline().videoLane()->value().red.empty());
    EXPECT_TRUE(project().timeline.cuts.empty());

    model().session().setPauseProposal(proposal);
    QTest::mouseClick(confirm, Qt::LeftButton);
    EXPECT_EQ(project().timeline.cuts.size(), 2u);
    EXPECT_EQ(timeline().videoLane()->value().cutMarkers.size(), 2u);
}

TEST_F(EditorTimelineViewTest, AnAssistantProposalShowsItsCutsInRedAfterThePausesAndItsZoomsAsMarks) {
    const PauseProposal pauses{PausePreset::normal, {TimeRange(2, 3)}, false, 0};
    model().session().setPauseProposal(pauses);
    NiloProposal proposal;
    proposal.project = project();
    proposal.shownCuts = {TimeRange(6, 7.5)};
    ZoomSegment added;
    added.range = TimeRange(8, 9);
    proposal.zoomsAdded = {added};
    proposal.zoomsRemoved = {project().timeline.zooms.front()};
    model().session().setNiloProposal(proposal);
    QCoreApplication::processEvents();

    // One list of red bands: the pauses first, then the proposal's cuts.
    ASSERT_EQ(timeline().videoLane()->value().red.size(), 2u);
    EXPECT_EQ(timeline().videoLane()->value().red[1], TimeRange(6, 7.5));
    EXPECT_EQ(timeline().scenesLane()->value().red, timeline().videoLane()->value().red);
    ProposalMarksView* marks = timeline().zoomLane()->proposalMarks();
    ASSERT_NE(marks, nullptr);
    ASSERT_EQ(marks->marks().size(), 2u);
    EXPECT_EQ(marks->marks()[0].kind, ProposalMark::Kind::removed);
    EXPECT_EQ(marks->marks()[1].kind, ProposalMark::Kind::added);
    // The marks let the pointer through to the blocks.
    EXPECT_TRUE(marks->testAttribute(Qt::WA_TransparentForMouseEvents));
    ASSERT_TRUE(window->body()->timeline()->grab().save(studioScreenshotFolder() +
                                                        QStringLiteral("/timeline-sample-proposal.png")));

    // The status slot shows the proposal over the pauses; without an assistant entry to act on
    // it offers no Apply or Cancel.
    auto* status = timeline().controls()->findChild<VLabel*>(QStringLiteral("timeline.proposedCuts"));
    auto* confirm = timeline().controls()->findChild<VLinkButton*>(QStringLiteral("timeline.proposal.apply"));
    EXPECT_EQ(status->text(), QStringLiteral("Nilo preview · 1 cut in red · ") + durationLabel(1.5) +
                                  QStringLiteral(" · 1 zoom in gold · 1 zoom removed"));
    EXPECT_EQ(status->accessibleName(), QStringLiteral("1 proposed cut, 1 proposed zoom"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name), status->accessibleName());
    EXPECT_FALSE(confirm->isVisible());

    // Without the proposal the pauses come back, with their Remove.
    model().session().setNiloProposal(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_EQ(timeline().videoLane()->value().red.size(), 1u);
    EXPECT_TRUE(marks->marks().empty());
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("1 pause"))) << status->text().toStdString();
    EXPECT_TRUE(confirm->isVisible());
    EXPECT_EQ(confirm->text(), QStringLiteral("Remove"));
}

TEST_F(EditorTimelineViewTest, TheStatusSlotsApplyTakesTheAssistantsProposalAsOneStep) {
    window->studio().assistant().send(QStringLiteral("cut the pauses"), model());
    ASSERT_TRUE(pumpUntil([&] { return !window->studio().working() && model().session().niloProposal(); }, 20000));
    QCoreApplication::processEvents();
    const NiloProposal proposal = *model().session().niloProposal();
    ASSERT_FALSE(proposal.shownCuts.empty());
    EXPECT_EQ(timeline().videoLane()->value().red, proposal.shownCuts);
    EXPECT_TRUE(project().timeline.cuts.empty()) << "nothing changes before Apply";

    auto* apply = timeline().controls()->findChild<VLinkButton*>(QStringLiteral("timeline.proposal.apply"));
    ASSERT_TRUE(apply->isVisible());
    EXPECT_TRUE(timeline().controls()->findChild<VLinkButton*>(QStringLiteral("timeline.proposal.cancel"))->isVisible());
    EXPECT_EQ(apply->text(), QStringLiteral("Apply"));
    const std::size_t steps = model().document().undoStack().size();
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_FALSE(model().session().niloProposal());
    EXPECT_FALSE(project().timeline.cuts.empty());
    EXPECT_EQ(model().document().undoStack().size(), steps + 1);
    EXPECT_TRUE(timeline().videoLane()->value().red.empty());
}

TEST_F(EditorTimelineViewTest, ClickingTheVideoSelectsTheClipAndDraggingSelectsARange) {
    VideoLane* video = timeline().videoLane();
    const double pixelsPerSecond = timeline().pixelsPerSecond();
    drag(video, QPoint(static_cast<int>(2 * pixelsPerSecond), 20), QPoint(static_cast<int>(5 * pixelsPerSecond), 20));
    ASSERT_TRUE(model().session().rangeSelection());
    EXPECT_NEAR(model().session().rangeSelection()->start, 2, 0.03);
    EXPECT_NEAR(model().session().rangeSelection()->end, 5, 0.03);
    EXPECT_EQ(video->accessibleValue().left(15), QStringLiteral("Range selected,"));
    QTest::mouseClick(video, Qt::LeftButton, Qt::NoModifier, QPoint(static_cast<int>(6 * pixelsPerSecond), 20));
    EXPECT_NEAR(model().playback().playhead(), 6, 0.03);
}

// Play turns into Pause while playing: the symbol a sighted user sees, not only the name a
// screen reader hears, and back when the playback stops.
TEST_F(EditorTimelineViewTest, PlayShowsPauseWhilePlaying) {
    auto* play = window->findChild<VButton*>(QStringLiteral("timeline.play"));
    ASSERT_NE(play, nullptr);
    const auto shows = [&](const char* symbol, const char* name) {
        EXPECT_EQ(play->symbol(), QString::fromLatin1(symbol));
        EXPECT_EQ(play->accessibleName(), QString::fromLatin1(name));
    };
    shows("play.fill", "Play");
    const QImage stopped = play->grab().toImage();
    ASSERT_TRUE(play->grab().save(studioScreenshotFolder() + QStringLiteral("/timeline-play-button-stopped.png")));
    play->click();
    ASSERT_TRUE(model().playback().isPlaying());
    shows("pause.fill", "Pause");
    const QImage playing = play->grab().toImage();
    ASSERT_TRUE(play->grab().save(studioScreenshotFolder() + QStringLiteral("/timeline-play-button-playing.png")));
    // The picture itself changed, not only the property.
    EXPECT_NE(stopped, playing);
    QWidget* row = play->parentWidget();
    ASSERT_TRUE(row->grab().save(studioScreenshotFolder() + QStringLiteral("/timeline-controls-playing.png")));
    play->click();
    ASSERT_FALSE(model().playback().isPlaying());
    shows("play.fill", "Play");
    EXPECT_EQ(play->grab().toImage(), stopped);
}

TEST_F(EditorTimelineViewTest, PicturesInTwoThemesAtTheSmallestAndALargeSize) {
    std::optional<ResolvedTheme> dark, light;
    for (const ResolvedTheme& theme : ResolvedTheme::allVariants()) {
        if (theme.isDark() && !dark && theme.theme() == AppTheme::midnight) dark = theme;
        if (!theme.isDark() && !light) light = theme;
    }
    ASSERT_TRUE(dark && light);
    ASSERT_TRUE(pumpUntil([&] { return !timeline().media().thumbTimes().empty(); }, 20000));
    pumpUntil([&] { return !timeline().media().peaks().empty(); }, 5000);
    model().session().setPauseProposal(PauseProposal{PausePreset::normal, {TimeRange(9, 10.5)}, false, 0});
    model().playback().seek(4);
    model().session().setSelection(Selection::zoom(project().timeline.zooms.front().id));
    for (const auto& [name, theme] : {std::pair("dark", *dark), std::pair("light", *light)}) {
        ThemeContext::fix(window, theme);
        for (const QSize size : {QSize(1600, 1000), StudioWindow::minimumContentSize}) {
            window->resize(size);
            ASSERT_TRUE(pumpUntil([&] { return window->size() == size; }));
            QCoreApplication::processEvents();
            // Every lane and the scroll bar fit the fitted height: nothing scrolls up and down.
            for (const QScrollArea* scroller : timeline().findChildren<QScrollArea*>())
                EXPECT_FALSE(scroller->verticalScrollBar()->isVisible()) << name << " " << size.width();
            QWidget* area = window->body()->timeline();
            const QString file = QStringLiteral("%1/timeline-sample-%2-%3x%4.png")
                                     .arg(studioScreenshotFolder(), QString::fromLatin1(name))
                                     .arg(size.width())
                                     .arg(size.height());
            ASSERT_TRUE(area->grab().save(file)) << file.toStdString();
            ASSERT_TRUE(window->grab().save(QString(file).replace(QStringLiteral("timeline-"),
                                                                  QStringLiteral("timeline-window-"))));
        }
    }
}

TEST_F(EditorTimelineViewTest, TranscribeOnTheCaptionsLaneAsksTheAssistant) {
    model().document().edit(QStringLiteral("Forget the transcript"), [](Project& p) { p.transcript.reset(); });
    QAbstractButton* transcribe = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        for (QAbstractButton* button : timeline().captionsLane()->findChildren<QAbstractButton*>())
            if (button->text() == QStringLiteral("Transcribe") && button->isVisible()) transcribe = button;
        return transcribe != nullptr;
    }));
    transcribe->click();
    const std::vector<NiloEntry>& history = window->studio().assistant().history();
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back().request.value_or(QString()), "transcribe");
}

TEST_F(EditorTimelineViewTest, ClickingTheCaptionsLaneTurnsCaptionsThatAreOffOn) {
    model().document().edit(QStringLiteral("Captions off"), [](Project& p) { p.captions.burnIn = false; });
    ASSERT_TRUE(project().transcript.has_value());
    CaptionsLane* lane = timeline().captionsLane();
    ASSERT_TRUE(pumpUntil([&] { return lane->value().hasTranscript && !lane->value().burnIn; }));
    QTest::mouseClick(lane, Qt::LeftButton, {}, QPoint(40, lane->height() / 2));
    EXPECT_TRUE(project().captions.burnIn) << "the lane said a click turns them on";
    EXPECT_EQ(window->studio().tool(), StudioTool::captions);
    model().document().undo();
    EXPECT_FALSE(project().captions.burnIn) << "one step to undo";
    ASSERT_TRUE(pumpUntil([&] { return !lane->value().burnIn; }));
    QTest::mouseClick(lane, Qt::LeftButton, {}, QPoint(40, lane->height() / 2));
    QTest::mouseClick(lane, Qt::LeftButton, {}, QPoint(40, lane->height() / 2));
    EXPECT_TRUE(project().captions.burnIn) << "a second click leaves them on";
}

// The Video lane's wand asks the assistant exactly what the Nilo tab's "Cut pauses and fillers"
// chip asks, so it proposes the fillers with the pauses, in the assistant's preview.
TEST_F(EditorTimelineViewTest, TheVideoLanesWandAsksForThePausesAndFillers) {
    ASSERT_TRUE(project().transcript.has_value());
    auto* tidy = timeline().findChild<QAbstractButton*>(QStringLiteral("timeline.video.tidy"));
    ASSERT_NE(tidy, nullptr);
    // Its help promises the fillers only while there is a transcript to find them in.
    EXPECT_EQ(tidy->toolTip(), QStringLiteral("Cut pauses and fillers: Nilo shows “um”, “uh” and long pauses in red first"));
    NiloAssistant& assistant = window->studio().assistant();
    // Whether the newest entry's plan cuts filler words.
    const auto plansFillers = [&] {
        const NiloEntry& entry = assistant.history().back();
        return std::any_of(entry.steps.begin(), entry.steps.end(),
                           [](const NiloEntry::Step& step) { return step.title.contains(QStringLiteral("filler"), Qt::CaseInsensitive); });
    };
    tidy->click();
    ASSERT_FALSE(assistant.history().empty());
    EXPECT_EQ(assistant.history().back().request.value_or(QString()), "Cut pauses and fillers");
    ASSERT_TRUE(pumpUntil([&] { return !assistant.working(); }, 20000));
    EXPECT_TRUE(plansFillers()) << "the pauses and the fillers, as the chip asks";
    EXPECT_FALSE(model().session().pauseProposal().has_value()) << "no pauses-only proposal";
    // Without words there are no fillers to find: the chip's request is the pauses alone.
    if (assistant.pending()) assistant.cancel(assistant.pending()->entryID, model());
    model().document().edit(QStringLiteral("Forget the transcript"), [](Project& p) { p.transcript.reset(); });
    EXPECT_EQ(tidy->toolTip(),
              QStringLiteral("Cut the pauses: Nilo finds them in your narration and shows them in red first"));
    tidy->click();
    ASSERT_TRUE(pumpUntil([&] { return !assistant.working(); }, 20000));
    EXPECT_FALSE(plansFillers());
}

} // namespace
} // namespace vistrel
