// Dragging out an area on the selection layers (offscreen, with synthesised mouse events): the
// answer is in desktop coordinates and clipped to the screen, small drags and clicks change
// nothing and leave the layers up, Escape answers nothing and takes every layer away; only one
// overlay (a selection or the target lock) is ever up; and without a compositor the target lock
// shows the desktop dimmed.

#include "Vistrel/platform/testing/FakeDesktopCompositing.h"
#include "Vistrel/recording/hud/TargetLock.h"
#include "Vistrel/recording/overlays/AreaSelector.h"
#include "Vistrel/recording/overlays/OverlaySession.h"

#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

void mouse(QWidget& view, QEvent::Type type, QPointF at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
}

void drag(QWidget& view, QPointF from, QPointF to) {
    mouse(view, QEvent::MouseButtonPress, from);
    for (int step = 1; step <= 4; ++step)
        mouse(view, QEvent::MouseMove, from + (to - from) * step / 4.0);
    mouse(view, QEvent::MouseButtonRelease, to);
}

class AreaSelectorTest : public ::testing::Test {
protected:
    void SetUp() override { geometry = QGuiApplication::primaryScreen()->geometry(); }

    AreaSelector* open() {
        return AreaSelector::select(screens, compositing, [this](std::optional<AreaSelector::Answer> answer) {
            ++answers;
            last = answer;
        });
    }

    void settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QRect geometry;
    FakeDesktopCompositing compositing;
    DisplayScreens screens{[this] {
        return std::vector<ScreenDisplay>{{42, QStringLiteral("main"), geometry, true}};
    }};
    int answers = 0;
    std::optional<AreaSelector::Answer> last;
};

TEST_F(AreaSelectorTest, ADragAnswersTheDisplayAndTheRectangleAndClosesTheLayers) {
    QPointer<AreaSelector> selector = open();
    ASSERT_EQ(selector->windows().size(), std::size_t(QGuiApplication::screens().size()));
    QPointer<AreaSelectionView> layer = selector->windows().front();
    ASSERT_TRUE(layer);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->geometry(), geometry);

    // Bottom right to top left, ending past the screen's left edge.
    drag(*layer, {300, 260}, {-50, 40});
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->displayID, 42u);
    EXPECT_EQ(last->rect, QRectF(geometry.x(), geometry.y() + 40, 300, 220));
    settle();
    EXPECT_TRUE(layer.isNull());
    EXPECT_TRUE(selector.isNull());
}

TEST_F(AreaSelectorTest, SmallDragsAndClicksLeaveTheSelectionOpenAndEscapeCancels) {
    QPointer<AreaSelector> selector = open();
    QPointer<AreaSelectionView> layer = selector->windows().front();

    drag(*layer, {100, 100}, {140, 200}); // 40 wide: not enough
    drag(*layer, {100, 100}, {101, 101}); // under the drag distance: a click
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(layer->selection()) << "the hint is back";
    mouse(*layer, QEvent::MouseButtonPress, {100, 100});
    mouse(*layer, QEvent::MouseMove, {101, 100});
    EXPECT_FALSE(layer->selection()) << "a move under two points starts no drag";
    mouse(*layer, QEvent::MouseMove, {160, 180});
    ASSERT_TRUE(layer->selection());
    EXPECT_EQ(*layer->selection(), QRectF(100, 100, 60, 80));
    mouse(*layer, QEvent::MouseButtonRelease, {141, 141});
    EXPECT_EQ(answers, 1) << "41 by 41 answers";
    EXPECT_EQ(last->rect.size(), QSizeF(41, 41));

    selector = open();
    layer = selector->windows().front();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(layer, &escape);
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(last);
    settle();
    EXPECT_TRUE(layer.isNull());
    EXPECT_TRUE(selector.isNull());
}

TEST_F(AreaSelectorTest, ANewOverlayCancelsTheOneUpBeforeItSoOnlyOneIsEverOnScreen) {
    std::vector<std::optional<TargetLock::Target>> picks;
    QPointer<TargetLock> lock(TargetLock::pick({}, QStringLiteral("Click a window"),
                                                [&picks](std::optional<TargetLock::Target> target) { picks.push_back(target); }));
    EXPECT_EQ(OverlaySession::current(), lock.data());

    QPointer<AreaSelector> first(open());
    EXPECT_EQ(picks, std::vector<std::optional<TargetLock::Target>>{std::nullopt}) << "the lock answers nothing";
    EXPECT_EQ(OverlaySession::current(), first.data());
    QPointer<AreaSelector> second(open());
    EXPECT_EQ(answers, 1) << "the first selection answers nothing";
    EXPECT_FALSE(last);
    settle();
    EXPECT_TRUE(lock.isNull());
    EXPECT_TRUE(first.isNull());
    ASSERT_EQ(second->windows().size(), std::size_t(QGuiApplication::screens().size()));
    drag(*second->windows().front(), {100, 100}, {400, 300});
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(last);
    EXPECT_EQ(OverlaySession::current(), nullptr);
}

// Where no compositor can show the desktop through a translucent layer (its clear pixels come out
// black), the target lock draws a picture of the screen under its dim: the desktop shows dimmed.
TEST_F(AreaSelectorTest, WithoutACompositorTheLockDimsAPictureOfTheDesktopRatherThanBlackingItOut) {
    const QColor wallpaper(0x30, 0x80, 0xc0);
    QWidget desktop;
    desktop.setGeometry(geometry);
    desktop.setAutoFillBackground(true);
    QPalette colours = desktop.palette();
    colours.setColor(QPalette::Window, wallpaper);
    desktop.setPalette(colours);
    desktop.show();
    settle();

    const auto seen = [&](bool composites) {
        compositing.compositing = composites;
        QPointer<TargetLock> lock(TargetLock::pick({}, QStringLiteral("Click a window"), [](auto) {}, &compositing));
        EXPECT_FALSE(lock->layers().empty());
        QWidget& layer = *lock->layers().front();
        // As the screen shows the layer without a compositor: over black.
        QImage shown(layer.size(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::black);
        layer.render(&shown, {}, {}, QWidget::DrawChildren);
        lock->cancel();
        settle();
        return shown.pixelColor(shown.rect().center() + QPoint(0, 200)); // below the banner
    };
    const QColor dimmed = seen(false);
    EXPECT_NEAR(dimmed.red(), wallpaper.red() * (255 - 56) / 255, 3) << dimmed.name().toStdString();
    EXPECT_NEAR(dimmed.green(), wallpaper.green() * (255 - 56) / 255, 3);
    EXPECT_NEAR(dimmed.blue(), wallpaper.blue() * (255 - 56) / 255, 3);
    EXPECT_EQ(seen(true), QColor(Qt::black)) << "with a compositor the desktop shows through the layer itself";
}

} // namespace
} // namespace vistrel
