// A press read as an entry of a list that no press before it can have opened: GTK draws a
// combo box's list over the box as the button goes down, and a read a moment late finds the entry
// under the pointer. The drop-down read at the rest before names it; an entry of a list a press
// before it opened stays the entry.

#include "Vistrel/capture/InputMonitor.h"

#include "Vistrel/platform/testing/FakeInputEventSource.h"

#include <QTemporaryDir>

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace vistrel {
namespace {

using Element = ElementLocator::Element;

// A dialog of process 20 whose Region box lies at (930, 520) 170x34; left of x 500, a browser
// window of process 10. Every press reads as what `pressed` says for its point.
struct ComboLocator : ElementLocator {
    static constexpr QPointF kRestAt{1000, 700};
    bool isAvailable() override { return true; }
    std::optional<WindowStack::Window> topWindowAt(QPointF point) override {
        WindowStack::Window window;
        window.pid = point.x() < 500 ? 10 : 20;
        window.frame = point.x() < 500 ? QRect(0, 0, 500, 800) : QRect(800, 450, 400, 300);
        window.id = window.pid;
        return window;
    }
    std::optional<Element> elementAt(QPointF point) override {
        if (point.x() < 500) return Element{QStringLiteral("AXLink"), std::nullopt, QStringLiteral("Terms")};
        if (point.y() < 540) return Element{QStringLiteral("AXMenuItem"), std::nullopt, QStringLiteral("Europe")};
        return Element{QStringLiteral("AXMenuItem"), std::nullopt, QStringLiteral("Asia")};
    }
    LookUp restingAt(QPointF, std::function<bool()>) override {
        return [] { return std::optional<Element>(); };
    }
    std::optional<std::vector<Element>> windowControls(QPointF, const WindowStack::Window& window,
                                                      const std::function<bool()>&) override {
        std::lock_guard lock(mutex);
        ++controlReads;
        changed.notify_all();
        if (window.pid != 20) return std::vector<Element>{};
        return std::vector<Element>{Element{QStringLiteral("AXPopUpButton"), std::nullopt, QStringLiteral("Region"),
                                            std::nullopt, QRectF(930, 520, 170, 34)}};
    }
    std::optional<QRectF> typingSpot() override { return std::nullopt; }
    bool waitForControls() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return controlReads > 0; });
    }
    std::mutex mutex;
    std::condition_variable changed;
    int controlReads = 0;
};

TEST(InputMonitorEntry, AnEntryNoPressOpenedIsNamedByTheDropDownBeneath) {
    struct Case {
        const char* what;
        std::vector<QPointF> presses;
        std::vector<QString> named;
    } cases[] = {
        {"after a press in another window, then a choice from the list it opened",
         {{100, 100}, {1000, 535}, {1000, 569}},
         {QStringLiteral("Terms"), QStringLiteral("Region"), QStringLiteral("Asia")}},
        {"the first press of the take", {{1000, 535}}, {QStringLiteral("Region")}},
        {"an entry beside the box", {{100, 100}, {1000, 569}}, {QStringLiteral("Terms"), QStringLiteral("Asia")}},
    };
    for (const Case& c : cases) {
        QTemporaryDir package;
        ComboLocator locator;
        FakeInputEventSource pointer;
        InputMonitor monitor(package.path(), pointer, &locator);
        pointer.setPointer(ComboLocator::kRestAt);
        monitor.start();
        ASSERT_TRUE(locator.waitForControls()) << c.what;
        pointer.setPointer(std::nullopt);
        double host = RecordingClock::hostTime();
        for (const QPointF& point : c.presses)
            monitor.recordClick({host += 1, point, MouseButton::left, 1});
        monitor.stop();
        const std::vector<InputMonitor::RawClick> clicks = monitor.clicks();
        ASSERT_EQ(clicks.size(), c.named.size()) << c.what;
        for (std::size_t i = 0; i < clicks.size(); ++i)
            EXPECT_EQ(clicks[i].element ? clicks[i].element->label.value_or(QString()) : QString(), c.named[i])
                << c.what << ", press " << i;
    }
}

} // namespace
} // namespace vistrel
