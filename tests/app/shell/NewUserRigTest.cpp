// A new user's first minutes with the application on a private desktop under a window manager,
// driven by mouse and keyboard as a user does: the welcome tour of a new home folder, its trial
// take and trial shot, the text-capture hot key, Vistrel Help, shots of a window and of the
// display and the capsule's Mark up, the System audio switch, a text capture and Record GIF with
// the Studio of a take open. Whatever steps aside for a capture comes back in the order it was,
// the tour stays over the Hub, the Studio of a new take opens in front, the trial take records the
// microphone the Hub shows, and a take records system audio as the Hub and the HUD show it.

#include "Vistrel/capture/RecordingWriter.h"

#include "tests/app/recording/hud/SummonHUD.h"
#include "tests/app/shell/RigAppFixture.h"
#include "tests/support/AtspiReader.h"
#include "tests/support/MediaProbe.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/RigBrowser.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace vistrel {
namespace {

constexpr std::uint32_t kControl = 0xffe3, kAlt = 0xffe9, kSuper = 0xffeb, kT = 0x74, kEscape = 0xff1b;
const QString kHub = QStringLiteral("Vistrel");
const QString kTour = QStringLiteral("Welcome to Vistrel");
const QString kSelector = QStringLiteral("Select an area");
const QString kMicrophoneOff = QStringLiteral("Microphone: Microphone off");

AtspiReader::Match named(const QString& name) {
    return [name](const AtspiReader::Element& e) { return e.name == name; };
}

class NewUserRigTest : public RigAppFixture {
protected:
    NewUserRigTest() : RigAppFixture(DesktopRig::Options{.accessibility = true, .windowManager = true}) {}

    void SetUp() override {
        RigAppFixture::SetUp();
        ASSERT_TRUE(rig.switchAccessibilityOn());
    }

    std::optional<AtspiReader::Element> waitForElement(const AtspiReader::Match& match, int milliseconds) const {
        const QDeadlineTimer deadline(milliseconds);
        do {
            for (const AtspiReader::Element& element : AtspiReader(app.processId()).elements())
                if (match(element) && !element.rect.isEmpty()) return element;
            QThread::msleep(200);
        } while (!deadline.hasExpired());
        return std::nullopt;
    }

    // Clicks the middle of the button a screen reader names so, once it shows (a card's title
    // can carry its button's words).
    bool click(const QString& name) const {
        const std::optional<AtspiReader::Element> element = waitForElement(
            [name](const AtspiReader::Element& e) { return e.name == name && e.role == QStringLiteral("push button"); },
            30000);
        if (!element) return false;
        SyntheticInput input(rig.display());
        input.moveTo(element->rect.center());
        QThread::msleep(150);
        input.click();
        return true;
    }

    // The Hub's microphone line as a screen reader reads it.
    QString microphoneShown() const {
        const std::optional<AtspiReader::Element> line = waitForElement(
            [](const AtspiReader::Element& e) { return e.name.startsWith(QStringLiteral("Microphone: ")); }, 15000);
        return line ? line->name : QString();
    }

    // The text-capture hot key, pressed until its selector has the Hub step aside (the hot keys
    // are grabbed once the launch has settled).
    bool startTextCapture() const {
        const X11Windows screen(rig.display());
        SyntheticInput input(rig.display());
        // The hot keys are grabbed once the launch has settled, late on a slow machine; a press
        // before that goes to whatever window has the focus.
        constexpr std::uint16_t kControlAltSuper = 4 | 8 | 64;
        if (!pollUntil([&] { return input.chordGrabbed(kT, kControlAltSuper); }, 60000)) {
            ADD_FAILURE() << "the app never held the text-capture hot key";
            return false;
        }
        for (int attempt = 0; attempt < 5; ++attempt) {
            input.keys({kControl, kAlt, kSuper, kT});
            if (!screen.waitFor(kHub, 8000, false)) continue;
            // Keys and the pointer go to the selector once it holds the keyboard.
            const std::optional<X11Windows::Window> selector = screen.waitFor(kSelector, 10000);
            if (selector && pollUntil([&] { return input.focusWindow() == selector->id; }, 10000)) return true;
            ADD_FAILURE() << "the Hub stepped aside, yet the area selector never took the keyboard";
            return false;
        }
        const std::uint32_t focus = input.focusWindow();
        QString focused = focus == 0 ? QStringLiteral("none") : QStringLiteral("0x%1").arg(focus, 0, 16);
        for (const X11Windows::Window& window : screen.windows())
            if (window.id == focus) focused += QStringLiteral(" “%1”").arg(window.name);
        ADD_FAILURE() << "the app held the text-capture hot key, yet no press had the Hub step aside (keyboard focus: "
                      << focused.toStdString() << ")";
        return false;
    }

    // The Hub's System audio switch as a screen reader reads it: on, off, or none when it is not
    // on the screen.
    std::optional<bool> hubSystemAudio() const {
        const std::optional<AtspiReader::Element> toggle = waitForElement(
            [](const AtspiReader::Element& e) {
                return e.role == QStringLiteral("check box") && e.name == QStringLiteral("System audio") &&
                       e.states.contains(QStringLiteral("showing"));
            },
            15000);
        if (!toggle) return std::nullopt;
        return toggle->states.contains(QStringLiteral("checked"));
    }

    // The HUD's System audio card: what it says will be recorded.
    std::optional<AtspiReader::Element> hudSystemAudio() const {
        return waitForElement(
            [](const AtspiReader::Element& e) {
                return e.role == QStringLiteral("push button") && e.name == QStringLiteral("System audio") &&
                       e.states.contains(QStringLiteral("showing"));
            },
            15000);
    }

    int stackingOf(const QString& name) const {
        const std::optional<X11Windows::Window> window = X11Windows(rig.display()).find(name);
        return window ? window->stackingOrder : -1;
    }

    // Skips the tour a new home folder opens with.
    void skipTour() const {
        const X11Windows screen(rig.display());
        ASSERT_TRUE(screen.waitFor(kTour, 20000)) << "a new home folder opens the tour";
        ASSERT_TRUE(click(QStringLiteral("Skip for now")));
        ASSERT_TRUE(screen.waitFor(kTour, 10000, false));
    }

    // A display shot asked for over the session bus, as a desktop action does.
    void takeDisplayShot() const {
        QProcess shot;
        shot.setProcessEnvironment(rig.environment());
        shot.start(QStringLiteral("gdbus"),
                   {"call", "--session", "--dest", "com.vistrel.Vistrel", "--object-path",
                    "/com/vistrel/Vistrel", "--method", "com.vistrel.Vistrel.TakeScreenshot", "display"});
        ASSERT_TRUE(shot.waitForFinished(30000));
    }

    // The user's default web browser is one that refuses to run, as a browser that will not
    // start as this user does.
    void chooseARefusingBrowser() const {
        const QString program = home.filePath(QStringLiteral("refusing-browser"));
        const auto write = [](const QString& path, const QByteArray& text) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        write(program, "#!/bin/sh\necho 'This browser refuses to run here.' >&2\nexit 1\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        write(home.filePath(QStringLiteral("data/applications/refusing-browser.desktop")),
              "[Desktop Entry]\nType=Application\nName=Refusing Browser\nExec=" + program.toUtf8() + " %u\n");
        write(home.filePath(QStringLiteral("config/mimeapps.list")),
              "[Default Applications]\nx-scheme-handler/https=refusing-browser.desktop\n"
              "x-scheme-handler/http=refusing-browser.desktop\n");
    }
};

// Another application's window under the Hub: Vistrel Help with a browser that refuses to run
// says so and where to go; a window shot from the Hub's photo strip asks for the window with the
// Hub out of the way; the Hub comes back in front of the other window after the pick and after a
// display shot; and Mark up pressed long after the shot, the pointer resting on the capsule, opens
// the shot in front of every window.
TEST_F(NewUserRigTest, OurWindowsStepAsideForAPickComeBackInFrontAndMarkUpOpensTheShotWhenever) {
    const QString other = QStringLiteral("Other application");
    PatternWindow pattern(rig.display(), {.frame = QRect(100, 80, 1700, 900), .title = other});
    ASSERT_NO_FATAL_FAILURE(chooseARefusingBrowser());
    launch();
    const X11Windows screen(rig.display());
    ASSERT_NO_FATAL_FAILURE(skipTour());
    ASSERT_GT(stackingOf(kHub), stackingOf(other)) << "the Hub opened over the other window";

    const AtspiReader::Match help = [](const AtspiReader::Element& e) {
        return e.role == QStringLiteral("menu item") && e.name == QStringLiteral("Vistrel Help");
    };
    ASSERT_TRUE(AtspiReader(app.processId()).perform(help, QStringLiteral("Press")));
    EXPECT_TRUE(waitForElement(
        [](const AtspiReader::Element& e) {
            return e.name.contains(QStringLiteral(
                "No web browser started for Vistrel Help. Open https://vistrel.com/faq in your browser."));
        },
        30000))
        << "a browser that refused to run went unsaid";

    ASSERT_TRUE(click(QStringLiteral("Photo")));
    const std::optional<AtspiReader::Element> windowTarget = waitForElement(
        [](const AtspiReader::Element& e) {
            // The chip says its shortcut after its title.
            const bool window = e.name == QStringLiteral("Window") || e.name.startsWith(QStringLiteral("Window, "));
            return window && e.states.contains(QStringLiteral("showing")) && !e.role.startsWith(QStringLiteral("menu"));
        },
        10000);
    ASSERT_TRUE(windowTarget) << "the photo strip offers no Window target";
    SyntheticInput input(rig.display());
    input.moveTo(windowTarget->rect.center());
    QThread::msleep(150);
    input.click();
    ASSERT_TRUE(click(QStringLiteral("Take shot")));
    ASSERT_TRUE(waitForElement(
        [](const AtspiReader::Element& e) { return e.name.startsWith(QStringLiteral("Target lock.")); },
        15000))
        << "Take shot asked for no window";
    EXPECT_TRUE(screen.waitFor(kHub, 5000, false)) << "the Hub covers the windows to pick from";
    input.keys({kEscape});
    ASSERT_TRUE(screen.waitFor(kHub, 10000)) << "the Hub never came back after the pick";
    QThread::msleep(1000); // settled
    EXPECT_GT(stackingOf(kHub), stackingOf(other)) << "the Hub came back under the other window after the pick";

    ASSERT_NO_FATAL_FAILURE(takeDisplayShot());
    const std::optional<AtspiReader::Element> markUp = waitForElement(
        [](const AtspiReader::Element& e) {
            return e.name == QStringLiteral("Mark up") && e.role == QStringLiteral("push button");
        },
        30000);
    ASSERT_TRUE(markUp) << "no capsule showed after the shot";
    // The pointer rests on the capsule, which then stays, until Mark up is pressed long after.
    input.moveTo(markUp->rect.center());
    ASSERT_TRUE(screen.waitFor(kHub, 10000)) << "the Hub never came back after the shot";
    QThread::msleep(1000);
    EXPECT_GT(stackingOf(kHub), stackingOf(other)) << "the Hub came back under the other window after the shot";
    QThread::msleep(8000);
    input.click();
    const auto editor = [&]() -> std::optional<X11Windows::Window> {
        for (const X11Windows::Window& w : screen.windows())
            if (w.viewable && w.managed && w.name != kHub && w.name != other &&
                w.name != QStringLiteral("Shot taken") && w.geometry.width() > 600)
                return w;
        return std::nullopt;
    };
    ASSERT_TRUE(pollUntil([&] { return editor().has_value(); }, 20000)) << "Mark up opened no shot editor";
    QThread::msleep(1000);
    EXPECT_GT(editor()->stackingOrder, stackingOf(kHub)) << "the shot editor opened behind the Hub";
    EXPECT_GT(editor()->stackingOrder, stackingOf(other)) << "the shot editor opened behind the other window";
    const QString folder = vistrel::testpaths::build(u"/screenshots/onboarding");
    QDir().mkpath(folder);
    screen.grabScreen().save(folder + QStringLiteral("/shot-editor-from-capsule.png"));
}

TEST_F(NewUserRigTest, TheHubComesBackWhenATextCaptureIsCancelledAndWhenItIsFinished) {
    PatternWindow pattern(rig.display(), {.frame = QRect(1300, 600, 560, 400), .title = QStringLiteral("Pattern")});
    launch();
    const X11Windows screen(rig.display());
    ASSERT_TRUE(screen.waitFor(kTour, 20000)) << "a new home folder opens the tour";
    ASSERT_TRUE(click(QStringLiteral("Skip for now")));
    ASSERT_TRUE(screen.waitFor(kTour, 10000, false));

    ASSERT_TRUE(startTextCapture()) << "the hot key never started a text capture";
    SyntheticInput input(rig.display());
    input.keys({kEscape});
    EXPECT_TRUE(screen.waitFor(kHub, 10000)) << "Escape left the Hub unmapped";

    ASSERT_TRUE(startTextCapture());
    input.moveTo({1340, 640});
    input.press();
    for (int step = 1; step <= 10; ++step) input.moveTo(QPoint(1340, 640) + QPoint(40, 30) * step);
    input.release();
    EXPECT_TRUE(screen.waitFor(kHub, 30000)) << "a finished text capture left the Hub unmapped";
}

TEST_F(NewUserRigTest, TheFirstLaunchRoadEndsWithTheHubOnScreenAndTheMicrophoneAsShown) {
    launch();
    const X11Windows screen(rig.display());
    ASSERT_TRUE(screen.waitFor(kTour, 20000)) << "a new home folder opens the tour";
    // What the Hub says of the microphone once the launch has settled: the default input is
    // looked up after the first window, and the line follows it.
    const QDeadlineTimer settled(15000);
    QString shown = microphoneShown();
    while (shown == kMicrophoneOff && !settled.hasExpired()) {
        QThread::msleep(300);
        shown = microphoneShown();
    }
    ASSERT_FALSE(shown.isEmpty()) << "the Hub shows no microphone line";

    ASSERT_TRUE(click(QStringLiteral("Continue")));
    ASSERT_TRUE(waitForElement(named(QStringLiteral("Back")), 10000)) << "the tour never reached its second step";
    ASSERT_TRUE(click(QStringLiteral("Continue")));
    ASSERT_TRUE(waitForElement(named(QStringLiteral("Record 5 seconds")), 10000));
    ASSERT_TRUE(click(QStringLiteral("Record 5 seconds")));
    const std::optional<ProjectPackage> take = waitForPackage(RecordingState::ready, 90000);
    ASSERT_TRUE(take) << "the trial take never became ready";
    EXPECT_EQ(take->load().media.microphone.has_value(), shown != kMicrophoneOff)
        << "the Hub said “" << shown.toStdString() << "” before the trial take";
    ASSERT_TRUE(waitForElement(named(QStringLiteral("Saved to Projects")), 30000));
    EXPECT_EQ(microphoneShown(), shown) << "the trial take gave the microphone back as it was";
    ASSERT_TRUE(screen.waitFor(kHub, 10000));
    ASSERT_TRUE(screen.waitFor(kTour, 10000));
    EXPECT_GT(stackingOf(kTour), stackingOf(kHub)) << "the tour went behind the Hub after the trial take";

    ASSERT_TRUE(click(QStringLiteral("Take a shot")));
    ASSERT_TRUE(waitForElement(named(QStringLiteral("Shot taken")), 30000)) << "the trial shot was never taken";
    EXPECT_TRUE(screen.waitFor(kHub, 10000)) << "the trial shot left the Hub unmapped";
    EXPECT_TRUE(screen.waitFor(kTour, 10000)) << "the trial shot left the tour unmapped";

    ASSERT_TRUE(click(QStringLiteral("Start using Vistrel")));
    EXPECT_TRUE(screen.waitFor(kTour, 10000, false)) << "finishing closes the tour";
    EXPECT_TRUE(screen.waitFor(kHub, 10000)) << "the road ends with the Hub on screen";
    EXPECT_EQ(microphoneShown(), shown);
    const QString folder = vistrel::testpaths::build(u"/screenshots/onboarding");
    QDir().mkpath(folder);
    screen.grabScreen().save(folder + QStringLiteral("/hub-after-first-launch.png"));
}

TEST_F(NewUserRigTest, ADefaultLookChosenInTheHubReachesTheNextTakeWithoutARestart) {
    launch();
    const X11Windows screen(rig.display());
    ASSERT_TRUE(screen.waitFor(kTour, 20000));
    ASSERT_TRUE(click(QStringLiteral("Skip for now")));
    ASSERT_TRUE(screen.waitFor(kTour, 10000, false));
    // The console applies the default look for the first take.
    ASSERT_TRUE(hudtest::summonHUD(rig));
    SyntheticInput(rig.display()).keys({kEscape});
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel HUD"), 5000, false));

    const std::optional<AtspiReader::Element> other = waitForElement(
        [](const AtspiReader::Element& e) { return e.name.endsWith(QStringLiteral(" look")); }, 15000);
    ASSERT_TRUE(other) << "the Hub lists no other look";
    const QString name = other->name.chopped(QStringLiteral(" look").size());
    ASSERT_TRUE(AtspiReader(app.processId()).perform(named(other->name), QStringLiteral("Use for all new recordings")));
    ASSERT_TRUE(waitForElement(named(name + QStringLiteral(" look, default")), 10000));

    const std::optional<ProjectPackage> take = recordTakeStoppedByHotKey();
    ASSERT_TRUE(take);
    EXPECT_TRUE(recordingLogLines(*take).contains(QStringLiteral("preset: ") + name))
        << recordingLogLines(*take).join(u'\n').toStdString();
}

// A take killed outright keeps what its files hold: the recovered length is the time recorded
// up to the kill, short of at most one fragment.
TEST_F(NewUserRigTest, AKilledTakeIsRecoveredToWithinOneFragmentOfItsLength) {
    launch();
    QThread::msleep(1500); // the launch's repair of interrupted takes
    ASSERT_EQ(callAction(QStringLiteral("StartRecording")), QStringLiteral("('Recording started.',)"));
    const std::optional<ProjectPackage> running = waitForPackage(RecordingState::recording, 20000);
    ASSERT_TRUE(running);
    // The first fragment reaches the disk once a fragment's length is recorded: from then on the
    // time recorded is known to be at least the time since, plus that length.
    const QString screenFile = running->fileURL(QStringLiteral("screen.mov"));
    const QDeadlineTimer firstFragment(30000);
    while (QFileInfo(screenFile).size() < 16 * 1024 && !firstFragment.hasExpired()) QThread::msleep(20);
    ASSERT_FALSE(firstFragment.hasExpired()) << "no fragment was written";
    QElapsedTimer since;
    since.start();
    QThread::msleep(7000);
    app.kill(); // SIGKILL
    const double recordedAtLeast = since.elapsed() / 1000.0 + RecordingWriter::kFragmentSeconds;
    ASSERT_TRUE(app.waitForFinished(10000));

    launch();
    const std::optional<ProjectPackage> recovered = waitForPackage(RecordingState::recovered, 60000);
    ASSERT_TRUE(recovered) << "the take was not recovered";
    EXPECT_GE(recovered->load().sourceDuration, recordedAtLeast - RecordingWriter::kFragmentSeconds - 0.25)
        << "recorded at least " << recordedAtLeast << " s";
}

TEST_F(NewUserRigTest, TheMakeAVideoSheetOpensOverAPin) {
    launch();
    const X11Windows screen(rig.display());
    ASSERT_TRUE(screen.waitFor(kTour, 20000));
    ASSERT_TRUE(click(QStringLiteral("Skip for now")));
    ASSERT_TRUE(screen.waitFor(kTour, 10000, false));
    QProcess shot;
    shot.setProcessEnvironment(rig.environment());
    shot.start(QStringLiteral("gdbus"), {"call", "--session", "--dest", "com.vistrel.Vistrel", "--object-path",
                                         "/com/vistrel/Vistrel", "--method", "com.vistrel.Vistrel.TakeScreenshot",
                                         "display"});
    ASSERT_TRUE(shot.waitForFinished(30000));
    // Once the shot is saved and the Hub is back from stepping aside.
    ASSERT_TRUE(waitForElement(
        [](const AtspiReader::Element& e) { return e.name == QStringLiteral("Shots") && e.description.startsWith(u'1'); },
        30000));
    ASSERT_TRUE(screen.waitFor(kHub, 10000));
    ASSERT_TRUE(click(QStringLiteral("Shots")));
    const AtspiReader::Match shotCard = [](const AtspiReader::Element& e) {
        return e.actions.contains(QStringLiteral("Make a video…"));
    };
    const std::optional<AtspiReader::Element> card = waitForElement(shotCard, 30000);
    ASSERT_TRUE(card) << "the shot never reached the Shots page";
    ASSERT_TRUE(AtspiReader(app.processId()).perform(shotCard, QStringLiteral("Pin")));
    ASSERT_TRUE(screen.waitFor(card->name, 10000)) << "no pin showed";
    ASSERT_TRUE(AtspiReader(app.processId()).perform(shotCard, QStringLiteral("Make a video…")));
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Make a video"), 10000));
    QThread::msleep(500);
    EXPECT_GT(stackingOf(QStringLiteral("Make a video")), stackingOf(card->name)) << "the pin covers the sheet";
    const QString folder = vistrel::testpaths::build(u"/screenshots/onboarding");
    QDir().mkpath(folder);
    screen.grabScreen().save(folder + QStringLiteral("/sheet-over-pin.png"));
}

// Photo mode chosen on the Hub's capture strip: the window key picks a window to take a shot of,
// as the Window card does, and never starts picking one to record.
TEST_F(NewUserRigTest, TheWindowKeyInPhotoModeAsksForAWindowToTakeAShotOf) {
    constexpr std::uint32_t kTwo = 0x32;
    launch();
    const X11Windows screen(rig.display());
    ASSERT_TRUE(screen.waitFor(kTour, 20000));
    ASSERT_TRUE(click(QStringLiteral("Skip for now")));
    ASSERT_TRUE(screen.waitFor(kTour, 10000, false));
    ASSERT_TRUE(click(QStringLiteral("Photo")));
    QThread::msleep(300);
    SyntheticInput input(rig.display());
    input.keys({kTwo});
    const std::optional<AtspiReader::Element> lock = waitForElement(
        [](const AtspiReader::Element& e) { return e.name.startsWith(QStringLiteral("Target lock.")); }, 15000);
    ASSERT_TRUE(lock) << "the window key asked for no window";
    EXPECT_TRUE(lock->name.contains(QStringLiteral("Click a window to take a shot"))) << lock->name.toStdString();
    EXPECT_FALSE(screen.find(QStringLiteral("Vistrel HUD"))) << "the key went to the recorder's console";
    input.keys({kEscape});
}

// The Studio of a new take opens in front of the Hub; a display shot taken while it shows steps
// it aside and brings it back where it was, never where the window manager would place a new
// window, and with the Hub, in the order they were, over another application's window.
TEST_F(NewUserRigTest, TheStudioOfATakeIsInFrontAndKeepsItsPlaceAndOrderAfterADisplayShot) {
    const QString other = QStringLiteral("Other application");
    PatternWindow pattern(rig.display(), {.frame = QRect(60, 60, 600, 400), .title = other});
    launch();
    const X11Windows screen(rig.display());
    ASSERT_NO_FATAL_FAILURE(skipTour());
    ASSERT_TRUE(recordTakeStoppedByHotKey());
    const auto studio = [&]() -> std::optional<X11Windows::Window> {
        for (const X11Windows::Window& w : screen.windows())
            if (w.viewable && w.name != kHub && w.name != kTour && w.name != other &&
                w.geometry.width() > 700)
                return w;
        return std::nullopt;
    };
    QDeadlineTimer opened(30000);
    while (!studio() && !opened.hasExpired())
        QThread::msleep(200);
    ASSERT_TRUE(studio()) << "no Studio opened after the take";
    ASSERT_TRUE(screen.waitFor(kHub, 30000)) << "the Hub never came back after the take";
    QThread::msleep(1000); // settled where the window manager put it
    const X11Windows::Window before = *studio();
    EXPECT_GT(before.stackingOrder, stackingOf(kHub)) << "the Hub came back over the new take's Studio";
    EXPECT_GT(stackingOf(kHub), stackingOf(other));
    ASSERT_NO_FATAL_FAILURE(takeDisplayShot());
    const auto shown = [&] {
        for (const X11Windows::Window& w : screen.windows())
            if (w.id == before.id && w.viewable) return std::optional(w);
        return std::optional<X11Windows::Window>();
    };
    // Once the shot is taken (its capsule shows) and the Studio is back from stepping aside,
    // which can be too brief to be seen.
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Shot taken"), 30000)) << "the display shot was never taken";
    ASSERT_TRUE(pollUntil([&] { return shown().has_value(); }, 30000)) << "the Studio never came back";
    QThread::msleep(1000);
    EXPECT_EQ(shown()->geometry.topLeft(), before.geometry.topLeft()) << "the Studio moved";
    EXPECT_GT(shown()->stackingOrder, stackingOf(kHub))
        << "the Studio and the Hub came back in another order";
    EXPECT_GT(stackingOf(kHub), stackingOf(other)) << "our windows came back under the other window";
    const QString folder = vistrel::testpaths::build(u"/screenshots/onboarding");
    QDir().mkpath(folder);
    screen.grabScreen().save(folder + QStringLiteral("/studio-after-shot.png"));
}

// The System audio switch turned off in the Hub, as the user leaves it: the HUD shows it off, a
// take started with the hot key records no system audio, and the Hub still shows it off after the
// take; turned on again in the HUD, the Hub shows it on. Then, with the take's Studio in front of
// the Hub and both over a web browser, a text capture and Record GIF each give
// the windows back in the order they were, also when the browser under them was worked meanwhile.
TEST_F(NewUserRigTest, TheSystemAudioSwitchHoldsThroughATakeAndOurWindowsKeepTheirOrderAfterATextCaptureAndAGIF) {
    // A web browser the user has open already, whose window says when it was last used.
    const QString other = QStringLiteral("Other application");
    QStringList arguments{QStringLiteral("--no-first-run"),
                          QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
                          QStringLiteral("--disable-sync"), QStringLiteral("--disable-gpu"),
                          QStringLiteral("--window-position=100,80"), QStringLiteral("--window-size=1700,900"),
                          QStringLiteral("data:text/html,<title>") + other + QStringLiteral("</title><body>")};
    RigBrowser browser;
    ASSERT_TRUE(browser.start(rig.environment(), arguments));
    const X11Windows screen(rig.display());
    const auto isOther = [&](const X11Windows::Window& w) { return w.viewable && w.name.startsWith(other); };
    ASSERT_TRUE(pollUntil(
        [&] {
            const std::vector<X11Windows::Window> shown = screen.windows();
            return std::any_of(shown.begin(), shown.end(), isOther);
        },
        60000))
        << "the browser never showed";
    launch();
    ASSERT_NO_FATAL_FAILURE(skipTour());
    SyntheticInput input(rig.display());

    ASSERT_EQ(hubSystemAudio(), std::optional(true)) << "a new home folder records system audio";
    const std::optional<AtspiReader::Element> toggle = waitForElement(
        [](const AtspiReader::Element& e) {
            return e.role == QStringLiteral("check box") && e.name == QStringLiteral("System audio");
        },
        10000);
    ASSERT_TRUE(toggle);
    input.moveTo(toggle->rect.center());
    QThread::msleep(150);
    input.click();
    ASSERT_TRUE(pollUntil([&] { return hubSystemAudio() == false; }, 10000)) << "the click left the switch on";

    ASSERT_TRUE(hudtest::summonHUD(rig)) << "the show-HUD hot key never brought the console up";
    std::optional<AtspiReader::Element> card = hudSystemAudio();
    ASSERT_TRUE(card) << "the HUD shows no System audio card";
    EXPECT_EQ(card->description, QStringLiteral("Not recorded")) << "the HUD overrode the Hub's switch";
    input.keys({kEscape});
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel HUD"), 5000, false));

    const std::optional<ProjectPackage> take = launcher.recordTake([] { QThread::msleep(2000); });
    ASSERT_TRUE(take);
    const QStringList log = recordingLogLines(*take);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const QString& line) { return line.endsWith(QStringLiteral(" systemAudio=false")); }))
        << log.join(u'\n').toStdString();
    const std::optional<MediaProbe> recorded = MediaProbe::read(take->fileURL(take->load().media.screen));
    ASSERT_TRUE(recorded) << "the take's screen recording does not read";
    EXPECT_FALSE(recorded->stream(QStringLiteral("audio"))) << "the take recorded system audio";

    const auto studio = [&]() -> std::optional<X11Windows::Window> {
        for (const X11Windows::Window& w : screen.windows())
            if (w.viewable && w.managed && w.name != kHub && !isOther(w) && w.geometry.width() > 700) return w;
        return std::nullopt;
    };
    ASSERT_TRUE(pollUntil([&] { return studio().has_value(); }, 30000)) << "no Studio opened after the take";
    ASSERT_TRUE(screen.waitFor(kHub, 30000)) << "the Hub never came back after the take";
    EXPECT_EQ(hubSystemAudio(), std::optional(false)) << "the take turned the Hub's switch back on";

    ASSERT_TRUE(hudtest::summonHUD(rig));
    card = hudSystemAudio();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->description, QStringLiteral("Not recorded")) << "the HUD lost the switch after the take";
    input.moveTo(card->rect.center());
    QThread::msleep(150);
    input.click();
    EXPECT_TRUE(pollUntil(
        [&] {
            const std::optional<AtspiReader::Element> now = hudSystemAudio();
            return now && now->description == QStringLiteral("Apps and alerts");
        },
        10000))
        << "a click on the HUD's card left system audio off";
    input.keys({kEscape});
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel HUD"), 5000, false));
    EXPECT_TRUE(pollUntil([&] { return hubSystemAudio() == true; }, 10000)) << "the Hub missed the HUD's switch";

    // Our windows and the other one, bottom to top.
    const quint32 studioID = studio()->id;
    const auto order = [&] {
        std::vector<X11Windows::Window> shown;
        for (const X11Windows::Window& w : screen.windows())
            if (w.viewable && (w.id == studioID || w.name == kHub || isOther(w))) shown.push_back(w);
        std::sort(shown.begin(), shown.end(),
                  [](const X11Windows::Window& a, const X11Windows::Window& b) { return a.stackingOrder < b.stackingOrder; });
        QStringList names;
        for (const X11Windows::Window& w : shown)
            names << (w.id == studioID ? QStringLiteral("Studio") : isOther(w) ? other : w.name);
        return names;
    };
    const QStringList before{other, kHub, QStringLiteral("Studio")};
    ASSERT_TRUE(pollUntil([&] { return order() == before; }, 10000)) << order().join(u", ").toStdString();

    ASSERT_TRUE(startTextCapture()) << "the hot key never started a text capture";
    input.moveTo({1340, 640});
    input.press();
    for (int step = 1; step <= 10; ++step) input.moveTo(QPoint(1340, 640) + QPoint(40, 30) * step);
    input.release();
    ASSERT_TRUE(screen.waitFor(kHub, 30000)) << "a finished text capture left the Hub unmapped";
    EXPECT_TRUE(pollUntil([&] { return order() == before; }, 10000))
        << "after a text capture, bottom to top: " << order().join(u", ").toStdString();

    const AtspiReader::Match recordGIF = [](const AtspiReader::Element& e) {
        return e.role == QStringLiteral("push button") && e.name == QStringLiteral("Record GIF");
    };
    ASSERT_TRUE(waitForElement(recordGIF, 10000)) << "the Hub offers no Record GIF";
    ASSERT_TRUE(AtspiReader(app.processId()).perform(recordGIF, QStringLiteral("Press")));
    const std::optional<X11Windows::Window> areaLayer = screen.waitFor(QStringLiteral("Select an area to record"), 15000);
    ASSERT_TRUE(areaLayer) << "Record GIF asked for no area";
    // Keys and the pointer go to the selector once it holds the keyboard, over the whole screen.
    ASSERT_TRUE(pollUntil(
        [&] {
            const std::optional<X11Windows::Window> layer = screen.find(QStringLiteral("Select an area to record"));
            return layer && layer->geometry.contains(QRect(300, 300, 400, 250)) &&
                   input.focusWindow() == layer->id;
        },
        15000))
        << "the area selector never took the keyboard";
    input.moveTo({300, 300});
    input.press();
    for (int step = 1; step <= 10; ++step) {
        input.moveTo({300 + step * 40, 300 + step * 25});
        QThread::msleep(30);
    }
    input.release();
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Recording controls"), 60000)) << "the GIF take never started";
    // What the GIF shows is worked in the browser, which then has the focus.
    QThread::msleep(500);
    input.moveTo({1600, 200});
    QThread::msleep(150);
    input.click();
    QThread::msleep(1500);
    ASSERT_TRUE(callAction(QStringLiteral("StopRecording")).contains(QStringLiteral("stopped")));
    ASSERT_TRUE(pollUntil(
        [&] {
            for (const ProjectPackage& package : packages())
                if (!QDir(package.url + QStringLiteral("/exports")).entryList({QStringLiteral("*.gif")}, QDir::Files).isEmpty())
                    return true;
            return false;
        },
        120000))
        << "the GIF was never made";
    ASSERT_TRUE(screen.waitFor(kHub, 30000)) << "the Hub never came back after the GIF";
    EXPECT_TRUE(pollUntil([&] { return order() == before; }, 10000))
        << "after Record GIF, bottom to top: " << order().join(u", ").toStdString();
    const QString folder = vistrel::testpaths::build(u"/screenshots/onboarding");
    QDir().mkpath(folder);
    screen.grabScreen().save(folder + QStringLiteral("/windows-after-gif.png"));
}

} // namespace
} // namespace vistrel
