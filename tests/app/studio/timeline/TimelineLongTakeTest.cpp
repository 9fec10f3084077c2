// A twenty-minute take in the timeline at the Studio's default width: Fit shows the whole take,
// and the track follows the playhead wherever it goes, sought or held against the edge in a drag.

#include "tests/app/editor/EditorFixture.h"

#include "Render/frame/RenderScene.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/timeline/EditorTimelineView.h"
#include "Vistrel/studio/timeline/PlayheadLayer.h"
#include "Vistrel/studio/timeline/TimelineRuler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr double kTakeSeconds = 20 * 60;

void send(QWidget* widget, QEvent::Type type, QPoint global) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(widget->mapFromGlobal(global)), QPointF(global), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

struct TimelineLongTake : ::testing::Test {
    TimelineLongTake() {
        fixture.preview->duration = kTakeSeconds;
        fixture.preview->scene = RenderScene::make(fixture.project, QString(), fixture.log);
        model = fixture.open();
        view = std::make_unique<EditorTimelineView>(*model, studio);
        // The Studio's timeline at its default window of 1440 by 900.
        view->resize(1440, 330);
        view->show();
    }

    QScrollBar* scroll() const { return view->trackScroller()->horizontalScrollBar(); }
    double visibleWidth() const { return view->trackScroller()->viewport()->width(); }
    // Whether the playhead lies in the part of the track on screen.
    bool playheadShows() const {
        const double x = view->playheadLayer()->x();
        return x >= scroll()->value() && x <= scroll()->value() + visibleWidth();
    }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    StudioState studio;
    std::unique_ptr<EditorTimelineView> view;
};

TEST_F(TimelineLongTake, FitShowsTheWholeTake) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    auto* fit = view->findChild<QAbstractButton*>(QStringLiteral("timeline.fit"));
    ASSERT_NE(fit, nullptr);
    fit->click();
    QCoreApplication::processEvents();
    EXPECT_LE(view->geometry().x(kTakeSeconds), visibleWidth());
    EXPECT_GT(view->geometry().x(kTakeSeconds), visibleWidth() - 60) << "fitted, not merely small";
    EXPECT_EQ(scroll()->maximum(), 0) << "nothing of the take is left off to the right";
    // The slider's smallest zoom is still in reach, and Fit comes back to the whole take.
    view->setPixelsPerSecond(6);
    EXPECT_EQ(view->pixelsPerSecond(), 6);
    fit->click();
    EXPECT_LE(view->geometry().x(kTakeSeconds), visibleWidth());
}

TEST_F(TimelineLongTake, TheTrackFollowsASeekOutOfView) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    ASSERT_EQ(scroll()->value(), 0);
    for (const double seconds : {600.0, 1190.0, 0.0}) {
        SCOPED_TRACE(seconds);
        model->playback().seek(seconds);
        QCoreApplication::processEvents();
        EXPECT_TRUE(playheadShows()) << view->playheadLayer()->x() << " with the track at "
                                     << scroll()->value();
    }
    EXPECT_EQ(scroll()->value(), 0) << "back at the start, the track is too";
}

TEST_F(TimelineLongTake, HoldingThePlayheadAtTheEdgeScrollsOn) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    TimelineRuler* ruler = view->ruler();
    const QPoint viewportOrigin = view->trackScroller()->viewport()->mapToGlobal(QPoint(0, 0));
    const QPoint from = viewportOrigin + QPoint(100, 8);
    const QPoint edge = viewportOrigin + QPoint(int(visibleWidth()) - 4, 8);
    const double firstScreenEnd = visibleWidth() / view->pixelsPerSecond();
    send(ruler, QEvent::MouseButtonPress, from);
    send(ruler, QEvent::MouseMove, edge);
    // The pointer stays put; the track moves under it and the playhead with it.
    EXPECT_TRUE(pumpUntil([&] { return model->playback().playhead() > firstScreenEnd + 30; }, 20000))
        << model->playback().playhead() << " s with the track at " << scroll()->value();
    send(ruler, QEvent::MouseButtonRelease, edge);
    EXPECT_GT(scroll()->value(), 0);
    EXPECT_TRUE(playheadShows());
    const double released = model->playback().playhead();
    QTest::qWait(200);
    EXPECT_EQ(model->playback().playhead(), released) << "a released drag scrolls no further";
}

} // namespace
} // namespace vistrel
