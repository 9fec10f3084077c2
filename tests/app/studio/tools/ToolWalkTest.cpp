// Every tool of the strip opened in turn in a Studio window on the sample (Project first, as the
// first press in a fresh Studio, then the others, then Project again), at the window's smallest
// and default sizes, with and without a proposal waiting for Apply. After each, the side panel
// comes to rest: its scroll bar settles instead of coming and going, nothing keeps asking the
// panel for a new layout, and a timer keeps its beat.

#include "../StudioFixture.h"

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/assistant/NiloAssistant.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/ToolsTab.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "Vistrel/studio/window/StudioToolBar.h"
#include "Vistrel/studio/window/StudioToolButton.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/assistant/ReducedMotion.h"
#include "tests/support/QStringPrinter.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr std::array walk = {StudioTool::project, StudioTool::frame,    StudioTool::cursor, StudioTool::keys,
                             StudioTool::brand,   StudioTool::cut,      StudioTool::zoom,   StudioTool::layout,
                             StudioTool::camera,  StudioTool::audio,    StudioTool::captions, StudioTool::guide,
                             StudioTool::privacy, StudioTool::clips,    StudioTool::project};

// Counts what a layout that never settles keeps doing: new layouts asked of the scroll area, and
// its scroll bar shown or hidden.
class Churn final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::LayoutRequest:
        case QEvent::Show:
        case QEvent::Hide: ++count; break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }
};

struct Case {
    const char* name;
    QSize window;
    bool proposal;
};

TEST(ToolWalkTest, EveryToolOpensAndThePanelComesToRest) {
    const Case cases[] = {
        {"smallest window", StudioWindow::minimumContentSize, false},
        {"default window", StudioWindow::defaultSize, false},
        {"smallest window, proposal waiting", StudioWindow::minimumContentSize, true},
        {"default window, proposal waiting", StudioWindow::defaultSize, true},
    };
    ReducedMotion reducedMotion;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StudioFixture fixture;
        auto* window = new StudioWindow(fixture.package); // deletes itself on closing
        window->resize(c.window);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        StudioState& studio = window->studio();
        if (c.proposal) {
            studio.assistant().send(QStringLiteral("make it vertical for shorts"), window->model());
            ASSERT_TRUE(pumpUntil([&] { return !studio.assistant().working(); }, 20000));
            ASSERT_TRUE(studio.assistant().pending()) << "the request made no proposal";
        }

        // The beat: the longest time the event loop took to come back to a 10 ms timer.
        QElapsedTimer clock;
        clock.start();
        qint64 lastBeat = 0;
        qint64 longestGap = 0;
        QTimer beat;
        beat.setInterval(10);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, clock.elapsed() - lastBeat);
            lastBeat = clock.elapsed();
        });
        beat.start();

        for (StudioTool tool : walk) {
            SCOPED_TRACE(StudioTools::rawValue(tool).toStdString());
            studio.setSheet(std::nullopt);
            QTest::mouseClick(window->toolBar()->button(tool), Qt::LeftButton);
            ASSERT_EQ(studio.tool(), tool);
            auto* tab = qobject_cast<ToolsTab*>(window->body()->panel()->currentPage());
            ASSERT_TRUE(tab);
            // A panel may take a while to settle (its content can arrive from a worker, and the
            // machine may be busy), but once settled nothing more happens: a layout that feeds on
            // its own scroll bar never has a quiet spell.
            Churn churn;
            tab->installEventFilter(&churn);
            tab->verticalScrollBar()->installEventFilter(&churn);
            tab->shownBar()->installEventFilter(&churn);
            bool settled = false;
            longestGap = 0;
            for (int spell = 0; spell < 30 && !settled; ++spell) {
                churn.count = 0;
                lastBeat = clock.elapsed();
                QTest::qWait(350);
                settled = churn.count == 0;
            }
            EXPECT_TRUE(settled) << "the panel's layout does not settle";
            EXPECT_LT(longestGap, 2000) << "the event loop stopped answering";
            if (tool == StudioTool::project && !c.proposal) {
                EXPECT_TRUE(window->body()->panel()->grab().save(
                    studioScreenshotFolder() + QStringLiteral("/tool-walk-project-%1x%2.png").arg(window->width()).arg(window->height())));
            }
            tab->removeEventFilter(&churn);
            tab->verticalScrollBar()->removeEventFilter(&churn);
            tab->shownBar()->removeEventFilter(&churn);
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace vistrel
