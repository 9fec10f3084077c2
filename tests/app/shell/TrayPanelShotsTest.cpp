// The tray panel's shot links: one per kind of shot the panel offers, the web page among them,
// each asking for its shot once the panel has gone.

#include "tests/app/hub/HubFixture.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/shell/IdleRecorder.h"
#include "Vistrel/shell/TrayPanel.h"
#include "VistrelCore/support/TolerantDecoding.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(TrayPanelShotsTest, EachShotLinkAsksForItsShotTheWebPageIncluded) {
    HubFixture fixture;
    IdleRecorder recorder;
    TrayPanel panel(recorder, *fixture.state, QString());
    std::vector<ShotCaptureMode> asked;
    QObject::connect(&panel, &TrayPanel::shotRequested, &panel, [&](ShotCaptureMode mode) { asked.push_back(mode); });
    const std::vector<ShotCaptureMode> offered{ShotCaptureMode::display, ShotCaptureMode::window, ShotCaptureMode::area,
                                               ShotCaptureMode::scrolling, ShotCaptureMode::web};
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
}

} // namespace
} // namespace vistrel
