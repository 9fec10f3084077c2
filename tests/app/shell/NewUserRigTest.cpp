// A new user's first minutes with the application on a private desktop under a window manager,
// driven by mouse and keyboard as a user does: the welcome tour of a new home folder, its trial
// take and trial shot, and the text-capture hot key. Whatever steps aside for a capture comes
// back, the tour stays over the Hub, and the trial take records the microphone the Hub shows.

#include "tests/app/shell/RigAppFixture.h"
#include "tests/support/AtspiReader.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr std::uint32_t kControl = 0xffe3, kAlt = 0xffe9, kSuper = 0xffeb, kT = 0x74, kEscape = 0xff1b;
const QString kHub = QStringLiteral("Vistrel");
const QString kTour = QStringLiteral("Welcome to Vistrel");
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

    // Clicks the middle of the element a screen reader names so, once it shows.
    bool click(const QString& name) const {
        const std::optional<AtspiReader::Element> element = waitForElement(named(name), 15000);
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
        for (int attempt = 0; attempt < 20; ++attempt) {
            input.keys({kControl, kAlt, kSuper, kT});
            if (screen.waitFor(kHub, 1000, false)) {
                // The selector takes the keyboard once it is up.
                QThread::msleep(500);
                return true;
            }
        }
        return false;
    }

    int stackingOf(const QString& name) const {
        const std::optional<X11Windows::Window> window = X11Windows(rig.display()).find(name);
        return window ? window->stackingOrder : -1;
    }
};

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
    ASSERT_TRUE(waitForElement(named(QStringLiteral("Skip for now")), 10000));
    ASSERT_TRUE(click(QStringLiteral("Continue")));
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
    const QString folder = QStringLiteral(VISTREL_BUILD_DIR "/screenshots/onboarding");
    QDir().mkpath(folder);
    screen.grabScreen().save(folder + QStringLiteral("/hub-after-first-launch.png"));
}

} // namespace
} // namespace vistrel
