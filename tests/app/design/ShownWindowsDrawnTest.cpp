// The launch's later work waits for every window shown at start to be drawn, whether it opened
// over the first or was hidden before it came on screen, and is dropped with its owner.

#include "Vistrel/design/windows/ShownWindowsDrawn.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace vistrel {
namespace {

struct Shown {
    QWidget first;
    QWidget second;
    int calls = 0;

    Shown() {
        first.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&first));
        second.show(); // not on screen until its exposure is delivered
        EXPECT_FALSE(second.windowHandle()->isExposed());
    }
    std::function<void()> count() {
        return [this] { ++calls; };
    }
};

TEST(ShownWindowsDrawnTest, WaitsForEachShownWindowToBeDrawn) {
    {
        Shown shown;
        QObject context;
        whenShownWindowsDrawn(&context, shown.count());
        EXPECT_EQ(shown.calls, 0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.second));
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown.calls > 0; }));
        QApplication::processEvents();
        EXPECT_EQ(shown.calls, 1) << "once";
        whenShownWindowsDrawn(&context, shown.count());
        EXPECT_EQ(shown.calls, 2) << "at once when all are drawn";
    }
    {
        Shown shown;
        QObject context;
        whenShownWindowsDrawn(&context, shown.count());
        shown.second.hide();
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown.calls > 0; })) << "a window hidden unseen is not waited for";
    }
    {
        Shown shown;
        auto context = std::make_unique<QObject>();
        whenShownWindowsDrawn(context.get(), shown.count());
        context.reset();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.second));
        QApplication::processEvents();
        EXPECT_EQ(shown.calls, 0) << "not after its owner went";
    }
}

} // namespace
} // namespace vistrel
