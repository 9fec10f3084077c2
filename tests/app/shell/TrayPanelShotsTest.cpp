// The tray panel's shot links: one per kind of shot the panel offers, the web page and a frame of
// a video among them, each asking for its shot once the panel has gone.

#include "tests/app/hub/HubFixture.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/shell/IdleRecorder.h"
#include "Vistrel/shell/TrayPanel.h"
#include "VistrelCore/support/TolerantDecoding.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(TrayPanelShotsTest, EachShotLinkAsksForItsShotTheWebPageAndFromVideoIncluded) {
    HubFixture fixture;
    IdleRecorder recorder;
    TrayPanel panel(recorder, *fixture.state, QString());
    std::vector<ShotCaptureMode> asked;
    QObject::connect(&panel, &TrayPanel::shotRequested, &panel, [&](ShotCaptureMode mode) { asked.push_back(mode); });
    const std::vector<ShotCaptureMode> offered{ShotCaptureMode::display,   ShotCaptureMode::window,
                                               ShotCaptureMode::area,      ShotCaptureMode::scrolling,
                                               ShotCaptureMode::fromVideo, ShotCaptureMode::web};
    panel.show();
    for (const ShotCaptureMode mode : offered) {
        auto* link = panel.findChild<VLinkButton*>(QStringLiteral("tray.shot.") + enumText(mode));
        ASSERT_NE(link, nullptr) << enumText(mode).toStdString();
        panel.show();
        link->click();
        EXPECT_FALSE(panel.isVisible()) << "the panel stays over the shot";
    }
    EXPECT_EQ(asked, offered);
    EXPECT_EQ(panel.findChild<VLinkButton*>(QStringLiteral("tray.shot.web"))->text(), QStringLiteral("Web page"));
    EXPECT_EQ(panel.findChild<VLinkButton*>(QStringLiteral("tray.shot.fromVideo"))->text(), QStringLiteral("From video"));
}

// The panel is a pop-up that assistive technologies do not list, so its keyboard is the other way
// to its shots: Tab passes Open HUD, Hub and Start Recording, then the shots in their order.
TEST(TrayPanelShotsTest, TabReachesTheShotsInTheirOrder) {
    HubFixture fixture;
    IdleRecorder recorder;
    TrayPanel panel(recorder, *fixture.state, QString());
    std::vector<ShotCaptureMode> asked;
    QObject::connect(&panel, &TrayPanel::shotRequested, &panel, [&](ShotCaptureMode mode) { asked.push_back(mode); });
    panel.popUp({});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    for (int i = 0; i < 9; ++i) QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &panel, Qt::Key_Tab);
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("tray.shot.web"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(asked, std::vector<ShotCaptureMode>{ShotCaptureMode::web});
}

} // namespace
} // namespace vistrel
