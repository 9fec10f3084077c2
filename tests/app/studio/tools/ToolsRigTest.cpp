// The Tools tab on a private desktop with a real take: the recorder records the rig's display
// with a click, the Studio opens on that take in a child process with Nilo's proposal waiting for
// Apply, and real clicks (XTest) open the project, cursor, cut, zoom and keys panels from the tool
// strip and from the tools home; a panel whose layout never settled would leave the child silent.

#include "../StudioFixture.h"

#include "Vistrel/studio/assistant/NiloAssistant.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/ToolTile.h"
#include "Vistrel/studio/tools/ToolsBackLink.h"
#include "Vistrel/studio/tools/ToolsHome.h"
#include "Vistrel/studio/tools/ToolsTab.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "Vistrel/studio/window/StudioToolBar.h"
#include "Vistrel/studio/window/StudioToolButton.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "tests/app/recording/RigTake.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

namespace vistrel {
namespace {

constexpr std::array panelTools = {StudioTool::project, StudioTool::cursor, StudioTool::cut, StudioTool::zoom,
                                   StudioTool::keys, StudioTool::project};
constexpr auto takeVariable = "VISTREL_RIG_TAKE";

void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString centre(const QWidget* widget) {
    const QPoint p = widget->mapToGlobal(widget->rect().center());
    return QStringLiteral("%1 %2").arg(p.x()).arg(p.y());
}

// What the child's window shows, as lines for the parent: where each strip button, home tile
// and the back link are on the screen, then "panel <name>" of the tools tab's content ("home",
// or "none" on another tab).
void report(StudioWindow& window) {
    for (StudioTool tool : panelTools)
        say(QStringLiteral("strip %1 %2").arg(StudioTools::rawValue(tool), centre(window.toolBar()->button(tool))));
    auto* tab = qobject_cast<ToolsTab*>(window.body()->panel()->currentPage());
    QWidget* content = tab ? tab->content() : nullptr;
    if (content)
        for (ToolTile* tile : content->findChildren<ToolTile*>())
            say(QStringLiteral("tile %1 %2").arg(tile->objectName().section(u'.', -1), centre(tile)));
    if (tab)
        for (ToolsBackLink* back : tab->findChildren<ToolsBackLink*>())
            if (back->isVisible()) say(QStringLiteral("back link ") + centre(back));
    say(QStringLiteral("proposal ") + (window.studio().assistant().pending() ? QStringLiteral("waiting") : QStringLiteral("none")));
    say(QStringLiteral("panel ") +
        (!content ? QStringLiteral("none") : qobject_cast<ToolsHome*>(content) ? QStringLiteral("home") : content->objectName()));
}

// Run by ToolsRigTest in a child process on the rig's display (never on its own): the Studio on
// the take named by VISTREL_RIG_TAKE, reporting after each change of the Studio state.
TEST(ToolsRigChild, DISABLED_ShowsTheStudioOnTheTake) {
    installStandardSettingsSuite(std::make_shared<InMemorySettingsSuite>());
    StudioWindow window(qEnvironmentVariable(takeVariable));
    window.show();
    const auto reportSoon = [&window] { QTimer::singleShot(300, &window, [&window] { report(window); }); };
    QObject::connect(&window.studio(), &StudioState::changed, &window, reportSoon);
    // A proposal waiting for Apply is what made the project panel's layout loop once.
    window.studio().assistant().send(QStringLiteral("make it vertical for shorts"), window.model());
    QObject::connect(&window.studio().assistant(), &NiloAssistant::changed, &window, reportSoon);
    reportSoon();
    QTimer::singleShot(90000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    installStandardSettingsSuite(nullptr);
}

class ToolsRigTest : public storetest::StoreTest {
protected:
    void TearDown() override {
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished(10000);
        }
        storetest::StoreTest::TearDown();
    }

    // The child's latest report that names a panel, as "kind name" → "x y"; "panel" → its name.
    bool awaitPanel(const QString& panel, int milliseconds = 15000) {
        const QDeadlineTimer deadline(milliseconds);
        while (!deadline.hasExpired()) {
            child.waitForReadyRead(100);
            pending += QString::fromUtf8(child.readAllStandardOutput());
            while (pending.contains(u'\n')) {
                const QString line = pending.section(u'\n', 0, 0);
                pending = pending.section(u'\n', 1);
                const QStringList words = line.split(u' ');
                if (words.size() == 4) building[words[0] + u' ' + words[1]] = QPoint(words[2].toInt(), words[3].toInt());
                if (words.size() == 2 && words[0] == QLatin1String("proposal")) proposal = words[1];
                if (words.size() == 2 && words[0] == QLatin1String("panel")) {
                    shown = building;
                    building.clear();
                    if (words[1] == panel) return true;
                }
            }
        }
        return false;
    }
    void clickAt(const QString& what) {
        ASSERT_TRUE(shown.contains(what)) << what.toStdString() << " is not on the screen";
        input->moveTo(shown.value(what));
        QThread::msleep(150);
        input->click();
    }

    DesktopRig rig{DesktopRig::Options{.sound = false}};
    QProcess child;
    std::optional<SyntheticInput> input;
    QString pending;
    QHash<QString, QPoint> building, shown;
    QString proposal;
};

TEST_F(ToolsRigTest, EachPanelOpensFromTheStripAndFromTheHomeOnARecordedTake) {
    const std::optional<ProjectPackage> take = recordRigTake(rig, {.seconds = 4, .microphone = false, .during = [this] {
        clickWithAnswer(rig, QPoint(960, 540));
    }});
    ASSERT_TRUE(take) << "the take was not recorded";
    ASSERT_FALSE(take->load().timeline.zooms.empty()) << "the click made no zoom";

    QProcessEnvironment environment = rig.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QString::fromLatin1(takeVariable), take->url);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ToolsRigChild.*"), QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForStarted(5000));
    ASSERT_TRUE(awaitPanel(QStringLiteral("none"), 30000)) << "the Studio never showed: "
                                                           << child.readAllStandardError().toStdString();
    const QDeadlineTimer planned(30000);
    while (proposal != u"waiting" && !planned.hasExpired()) awaitPanel(QStringLiteral("none"), 500);
    ASSERT_EQ(proposal, QStringLiteral("waiting")) << "Nilo's request made no proposal";
    input.emplace(rig.display());
    for (StudioTool tool : panelTools) {
        const QString id = StudioTools::rawValue(tool);
        SCOPED_TRACE(id.toStdString());
        const QString panel = QStringLiteral("studio.tool.panel.") + id;
        clickAt(QStringLiteral("strip ") + id);
        ASSERT_TRUE(awaitPanel(panel)) << "the strip did not open it";
        clickAt(QStringLiteral("back link"));
        ASSERT_TRUE(awaitPanel(QStringLiteral("home"))) << "the back link did not go home";
        clickAt(QStringLiteral("tile ") + id);
        ASSERT_TRUE(awaitPanel(panel)) << "the home's tile did not open it";
        X11Windows(rig.display()).grabScreen().save(studioScreenshotFolder() + QStringLiteral("/rig-tools-%1.png").arg(id));
    }
}

} // namespace
} // namespace vistrel
