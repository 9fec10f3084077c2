// The HUD's photo mode: P swaps the console to the shot options and back (only while nothing
// records), the photo keys change the stored shot settings, the cards and the target buttons show
// them, Return takes a shot of the chosen target once the console is gone; and pictures of the
// console in photo mode in a dark and a light theme.

#include "Vistrel/recording/hud/HUDBootSweep.h"
#include "Vistrel/recording/hud/HUDButton.h"
#include "Vistrel/recording/hud/HUDCard.h"
#include "Vistrel/recording/hud/HUDPanel.h"
#include "Vistrel/recording/hud/HUDPhotoMode.h"
#include "Vistrel/recording/hud/HUDView.h"
#include "Vistrel/recording/hud/PreflightChecks.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include "tests/app/recording/hud/HUDFixture.h"
#include "tests/app/recording/hud/HUDPictures.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/QStringPrinter.h"

#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class HUDPhotoModeTest : public storetest::StoreTest, protected hudtest::HUDFixture {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        stored_ = std::make_shared<InMemorySettingsSuite>();
        installStandardSettingsSuite(stored_);
    }
    void TearDown() override {
        installStandardSettingsSuite(nullptr);
        StoreTest::TearDown();
    }

    bool press(HUDController& hud, const QString& text, int key = 0) {
        return hud.handleKey(QKeyEvent(QEvent::KeyPress, key ? key : text.front().toUpper().unicode(), Qt::NoModifier, text));
    }

    HUDController::Services services() {
        return {.model = modelServices(),
                .shortcutLabel = [](HotKeys::Action action) {
                    return action == HotKeys::Action::shotArea ? QStringLiteral("Ctrl+Alt+Super+4")
                                                               : QStringLiteral("Ctrl+Alt+Super+3");
                },
                .openSettings = [] {},
                .takeShot = [this](ShotCaptureMode mode) { taken_.push_back(mode); }};
    }

    std::shared_ptr<InMemorySettingsSuite> stored_;
    std::vector<ShotCaptureMode> taken_;
};

TEST_F(HUDPhotoModeTest, PSwapsTheConsoleToShotsAndItsKeysChangeTheStoredShotSettings) {
    HUDController hud(services());
    hud.show();
    HUDView& view = *hud.panel()->view();
    ASSERT_NE(hud.photo(), nullptr);
    EXPECT_FALSE(view.shotTimerCard()->isVisibleTo(&view));
    // Hidden, the photo cards are still listed to assistive technologies, each with its name.
    EXPECT_EQ(view.shotTimerCard()->accessibleName(), QStringLiteral("Timer"));
    EXPECT_EQ(view.shotPointerCard()->accessibleName(), QStringLiteral("Pointer"));
    EXPECT_EQ(view.shotTimerCard()->accessibleDescription(), QStringLiteral("Off"));

    EXPECT_TRUE(press(hud, QStringLiteral("p")));
    EXPECT_TRUE(hud.photo()->isOn());
    EXPECT_EQ(stored_->text(ShotSettings::photoModeKey), QStringLiteral("true"));
    EXPECT_TRUE(view.shotTimerCard()->isVisibleTo(&view));
    EXPECT_FALSE(view.micCard()->isVisibleTo(&view));
    EXPECT_EQ(view.status().text, QStringLiteral("PHOTO · AREA"));

    const struct {
        QString key;
        std::function<bool(const ShotSettings&)> holds;
        QString storedKey, storedValue;
    } keys[] = {
        {QStringLiteral("1"), [](const ShotSettings& s) { return s.mode == ShotCaptureMode::display; }, ShotSettings::modeKey, QStringLiteral("display")},
        {QStringLiteral("t"), [](const ShotSettings& s) { return s.timer == ShotSettings::Delay::three; }, ShotSettings::timerKey, QStringLiteral("3")},
        {QStringLiteral("c"), [](const ShotSettings& s) { return s.showsCursor; }, ShotSettings::cursorKey, QStringLiteral("true")},
        {QStringLiteral("f"), [](const ShotSettings& s) { return s.freeze; }, ShotSettings::freezeKey, QStringLiteral("true")},
        {QStringLiteral("i"), [](const ShotSettings& s) { return s.showsDesktopIcons; }, ShotSettings::desktopIconsKey, QStringLiteral("true")},
        {QStringLiteral("2"), [](const ShotSettings& s) { return s.mode == ShotCaptureMode::window; }, ShotSettings::modeKey, QStringLiteral("window")},
    };
    for (const auto& k : keys) {
        EXPECT_TRUE(press(hud, k.key)) << k.key.toStdString();
        EXPECT_TRUE(k.holds(hud.photo()->settings())) << k.key.toStdString();
        EXPECT_EQ(stored_->text(k.storedKey), k.storedValue) << k.key.toStdString();
    }
    EXPECT_EQ(view.shotTimerCard()->content().value, QStringLiteral("3 s"));
    EXPECT_EQ(view.shotPointerCard()->content().value, QStringLiteral("Shown"));
    EXPECT_EQ(view.shotTargetButtons()[1]->face(), HUDButton::Face::selected);
    // Three more presses bring the timer back to off.
    for (int i = 0; i < 3; ++i) press(hud, QStringLiteral("t"));
    EXPECT_EQ(hud.photo()->settings().timer, ShotSettings::Delay::off);
    // The recording's own keys are not the photo mode's.
    EXPECT_FALSE(press(hud, QStringLiteral("m")));

    // Return takes the chosen target once the console has gone.
    EXPECT_TRUE(press(hud, QStringLiteral("\r"), Qt::Key_Return));
    EXPECT_FALSE(hud.isShown());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !taken_.empty(); }, 2000));
    EXPECT_EQ(taken_, std::vector<ShotCaptureMode>{ShotCaptureMode::window});

    hud.show();
    EXPECT_TRUE(press(hud, QStringLiteral("p")));
    EXPECT_FALSE(hud.photo()->isOn());
    EXPECT_TRUE(view.micCard()->isVisibleTo(&view));
}

TEST_F(HUDPhotoModeTest, PicturesOfTheConsoleInPhotoMode) {
    HUDController hud(services());
    hud.show();
    press(hud, QStringLiteral("p"));
    press(hud, QStringLiteral("3"));
    press(hud, QStringLiteral("t"));
    press(hud, QStringLiteral("f"));
    QTest::qWait(1200); // the console opens and the dial settles
    HUDView& view = *hud.panel()->view();
    EXPECT_EQ(view.legendText().isEmpty(), false);
    for (const auto& [name, theme] : hudtest::reviewThemes())
        hudtest::savePicture(view, QStringLiteral("hud-photo-") + name, theme);
}

// The screen's check ends the shot targets' row: ready while the screen can be read; when it
// cannot, a button whose fix reads the permissions again and, while that does not mend it, says in
// place of the legend how to grant access; granted, the check is ready and the legend is back.
TEST_F(HUDPhotoModeTest, TheTargetRowEndsWithTheScreenCheckWhoseFixSaysHowToGrantAccess) {
    HUDController hud(services());
    hud.show();
    HUDView& view = *hud.panel()->view();
    press(hud, QStringLiteral("p"));
    PreflightRow& check = *view.shotScreenCheck();
    QWidget& legend = *view.findChild<QWidget*>(QStringLiteral("hud.photoLegend"));
    QWidget& advice = *view.findChild<QWidget*>(QStringLiteral("hud.advice"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return check.isVisible() && !check.geometry().isEmpty(); }, 2000));
    const auto spoken = [&check] {
        const auto elements = check.paintedElements();
        return elements.size() == 1 ? elements.front().name : QString();
    };
    EXPECT_EQ(check.checks(), (std::vector<Preflight::Check>{{Preflight::Item::screen, Preflight::Status::ready}}));
    EXPECT_EQ(spoken(), QStringLiteral("Screen Recording: ready"));
    // At the row's right end, past the last chip.
    const QWidget& row = *check.parentWidget();
    EXPECT_GT(check.geometry().left(), view.shotTargetButtons().back()->geometry().right());
    EXPECT_EQ(check.geometry().right(), row.contentsRect().right());

    probes->granted[PermissionKind::screen] = false;
    permissions.refresh();
    EXPECT_EQ(check.checks().front().status, Preflight::Status::failing);
    EXPECT_EQ(spoken(), QStringLiteral("Screen Recording: not allowed. Check again"));
    EXPECT_EQ(check.paintedElements().front().role, QAccessible::Button);
    EXPECT_TRUE(legend.isVisible()) << "nothing was fixed yet";
    QTest::mouseClick(&check, Qt::LeftButton, {}, check.paintedElements().front().rect.center());
    EXPECT_EQ(check.adviceText(), Permissions::howToGrant(PermissionKind::screen));
    EXPECT_TRUE(advice.isVisible());
    EXPECT_FALSE(legend.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&view] { return view.bootSweep()->progress() >= 1; }, 5000)) << "the console never opened";
    for (const auto& [name, theme] : hudtest::reviewThemes())
        hudtest::savePicture(view, QStringLiteral("hud-photo-no-screen-") + name, theme);

    probes->granted[PermissionKind::screen] = true;
    permissions.refresh();
    EXPECT_EQ(spoken(), QStringLiteral("Screen Recording: ready"));
    EXPECT_FALSE(advice.isVisible());
    EXPECT_TRUE(legend.isVisible());
}

// The six shot targets: one chip per mode in the order area, window, display, scrolling, from
// video, web page, each labelled and named as a kind of shot; keys 1 to 6 choose them as wherever
// shot targets are chosen by key, and Return hands the chosen mode to the shot taking (which opens
// the web page sheet, or the pick of a video and its frame).
TEST_F(HUDPhotoModeTest, TheSixTargetsAreChosenByTheirChipsOrKeysAndTaken) {
    HUDController hud(services());
    hud.show();
    HUDView& view = *hud.panel()->view();
    EXPECT_TRUE(press(hud, QStringLiteral("p")));
    const auto& buttons = view.shotTargetButtons();
    const struct {
        ShotCaptureMode mode;
        QString key, label, name, help, identifier;
    } targets[] = {
        {ShotCaptureMode::area, QStringLiteral("3"), QStringLiteral("AREA"), QStringLiteral("Area shot"),
         QStringLiteral("Area shot"), QStringLiteral("hud.shot.target.area")},
        {ShotCaptureMode::window, QStringLiteral("2"), QStringLiteral("WINDOW"), QStringLiteral("Window shot"),
         QStringLiteral("Window shot"), QStringLiteral("hud.shot.target.window")},
        {ShotCaptureMode::display, QStringLiteral("1"), QStringLiteral("DISPLAY"), QStringLiteral("Display shot"),
         QStringLiteral("Display shot"), QStringLiteral("hud.shot.target.display")},
        {ShotCaptureMode::scrolling, QStringLiteral("4"), QStringLiteral("SCROLL"), QStringLiteral("Scrolling shot"),
         QStringLiteral("Scrolling shot: select an area, then scroll (or Auto-scroll)"), QStringLiteral("hud.shot.target.scrolling")},
        {ShotCaptureMode::fromVideo, QStringLiteral("5"), QStringLiteral("FROM VIDEO"), QStringLiteral("From video shot"),
         QStringLiteral("Save a frame of a recent recording as a shot"), QStringLiteral("hud.shot.target.fromVideo")},
        {ShotCaptureMode::web, QStringLiteral("6"), QStringLiteral("WEB"), QStringLiteral("Web page shot"),
         QStringLiteral("Capture a web page from its address (no screen access needed)"), QStringLiteral("hud.shot.target.web")},
    };
    ASSERT_EQ(buttons.size(), std::size(targets));
    EXPECT_EQ(HUDPhotoMode::keysText(), QStringLiteral("1–6"));
    for (std::size_t i = 0; i < std::size(targets); ++i) {
        const auto& target = targets[i];
        SCOPED_TRACE(target.identifier.toStdString());
        EXPECT_EQ(buttons[i]->objectName(), target.identifier);
        EXPECT_EQ(buttons[i]->text(), target.label);
        EXPECT_EQ(buttons[i]->accessibleName(), target.name);
        EXPECT_EQ(buttons[i]->toolTip(), target.help);
        EXPECT_TRUE(press(hud, target.key));
        EXPECT_EQ(hud.photo()->settings().mode, target.mode);
        EXPECT_EQ(stored_->text(ShotSettings::modeKey), enumText(target.mode));
        EXPECT_EQ(buttons[i]->face(), HUDButton::Face::selected);
        buttons[(i + 1) % buttons.size()]->click();
        EXPECT_EQ(hud.photo()->settings().mode, targets[(i + 1) % buttons.size()].mode);
    }
    for (const ShotCaptureMode mode : {ShotCaptureMode::fromVideo, ShotCaptureMode::web}) {
        hud.show();
        EXPECT_TRUE(press(hud, QString(HUDPhotoMode::key(mode))));
        EXPECT_TRUE(press(hud, QStringLiteral("\r"), Qt::Key_Return));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !taken_.empty(); }, 2000));
        EXPECT_EQ(taken_, std::vector<ShotCaptureMode>{mode});
        taken_.clear();
    }
    // A stored web target is kept when the console is made again.
    HUDController again(services());
    EXPECT_EQ(again.photo()->settings().mode, ShotCaptureMode::web);
}

} // namespace
} // namespace vistrel
