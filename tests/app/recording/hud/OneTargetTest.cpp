// The next take has one target, which the HUD, the record panel and the Hub's capture strip all
// show and change: a window locked in the HUD is the record panel's chosen window and the strip's
// window, a window chosen elsewhere is the HUD's, and a cancelled lock gives back what was there.

#include "Vistrel/hub/HubCapture.h"
#include "Vistrel/recording/hud/HUDModel.h"
#include "Vistrel/recording/panel/RecordPanelModel.h"

#include "tests/app/recording/hud/HUDFixture.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/QStringPrinter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Mode = RecordPanelModel::Mode;

class OneTargetTest : public storetest::StoreTest, protected hudtest::HUDFixture {
protected:
    std::optional<HUDModel::LockedWindow> nextLock;

    HUDModel::Services hudServices() {
        HUDModel::Services made = modelServices();
        made.lockWindow = [this](std::function<void(std::optional<HUDModel::LockedWindow>)> done) { done(nextLock); };
        return made;
    }
    HubCapture::Services hubServices() {
        return {.recorder = *recorder, .grabber = grabber, .devices = devices, .phones = &phones};
    }
};

TEST_F(OneTargetTest, AWindowLockedInTheHUDIsTheRecordPanelsAndTheHubsToo) {
    HUDModel hud(hudServices());
    hud.startObserving();
    RecordPanelModel panel(services());
    HubCapture strip(hubServices());
    QSignalSpy stripChanged(&strip, &HubCapture::changed);

    nextLock = HUDModel::LockedWindow{42, QStringLiteral("Chromium"), QStringLiteral("Billing - Chromium")};
    hud.choose(Mode::window);
    EXPECT_EQ(recorder->options.target, CaptureTarget::window(42));
    EXPECT_EQ(hud.targetLabel(), QStringLiteral("Chromium — Billing")) << "the title does not repeat the app";
    EXPECT_EQ(panel.mode(), Mode::window);
    EXPECT_EQ(panel.selectedWindow(), 42u) << "not “Choose a window…”";
    EXPECT_EQ(strip.source(), HubCapture::Source::window);
    EXPECT_EQ(strip.sourceDetail(HubCapture::Source::window), QStringLiteral("Chromium — Billing"));
    EXPECT_GE(stripChanged.size(), 1) << "the strip redraws";

    // Chosen in the record panel: the HUD names it as the panel's list does.
    panel.setWindows({{41, QStringLiteral("Terminal"), QStringLiteral("bash"), QStringLiteral("term")}});
    panel.chooseWindow(41);
    EXPECT_EQ(hud.mode(), Mode::window);
    EXPECT_EQ(hud.targetLabel(), QStringLiteral("Terminal — bash"));
    EXPECT_FALSE(hud.needsWindowPick());

    // The Hub's Display: every surface shows the display.
    strip.choose(HubCapture::Source::display);
    EXPECT_EQ(recorder->options.target.kind, CaptureTarget::Kind::display);
    EXPECT_EQ(hud.mode(), Mode::display);
    EXPECT_EQ(panel.mode(), Mode::display);
}

TEST_F(OneTargetTest, EscapeInTheLockGivesBackTheTargetItFound) {
    HUDModel hud(hudServices());
    hud.startObserving();
    RecordPanelModel panel(services());
    nextLock = HUDModel::LockedWindow{42, QStringLiteral("Browser"), QStringLiteral("Docs")};
    hud.choose(Mode::window);
    ASSERT_EQ(recorder->options.target, CaptureTarget::window(42));

    // Window A, then Display, then 2 and Escape: still the display, not window A again.
    hud.choose(Mode::display);
    const CaptureTarget display = recorder->options.target;
    ASSERT_EQ(display.kind, CaptureTarget::Kind::display);
    nextLock.reset();
    hud.choose(Mode::window);
    EXPECT_EQ(recorder->options.target, display);
    EXPECT_EQ(hud.mode(), Mode::display);
    EXPECT_EQ(panel.mode(), Mode::display);

    // Back to window A by the lock, then a cancelled lock keeps it.
    nextLock = HUDModel::LockedWindow{42, QStringLiteral("Browser"), QStringLiteral("Docs")};
    hud.choose(Mode::window);
    nextLock.reset();
    hud.lockWindow();
    EXPECT_EQ(recorder->options.target, CaptureTarget::window(42));
    EXPECT_EQ(hud.targetLabel(), QStringLiteral("Browser — Docs"));
}

} // namespace
} // namespace vistrel
