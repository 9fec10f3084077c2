// A shot from a video and the way back, in the real application on a private desktop with a window
// manager, driven as a user drives it: a take recorded in the app, the Hub's shot strip in photo
// mode and its From video chip, the recording chosen in the menu that pops up, a moment chosen on
// the Studio's ruler and S; then the Hub's card for that shot leads back: its "From m:ss" badge to
// the open Studio, minimised meanwhile, at once, and its "Open “…” at m:ss" to a new Studio once
// that one is closed. Where the Studio is, is read over AT-SPI as a screen reader reads it: the
// playhead slider's value.

#include "Vistrel/services/AppState.h"
#include "Vistrel/studio/sheets/EditorTour.h"
#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "VistrelCore/shots/ShotStore.h"
#include "tests/app/shell/RigAppFixture.h"
#include "tests/support/AtspiReader.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

constexpr std::uint32_t kDown = 0xff54, kReturn = 0xff0d;

bool waitFor(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(150);
    }
    return true;
}

class FrameShotAppRigTest : public RigAppFixture {
protected:
    FrameShotAppRigTest()
        : RigAppFixture(DesktopRig::Options{.accessibility = true, .windowManager = true}) {}

    void SetUp() override {
        RigAppFixture::SetUp();
        ASSERT_TRUE(rig.switchAccessibilityOn());
        IniSettingsSuite settings(home.filePath(QStringLiteral("config/vistrel.ini")));
        settings.setText(AppState::onboardingDoneKey, QStringLiteral("true"));
        settings.setText(EditorTour::doneKey, QStringLiteral("true"));
    }

    // The first showing element of the application's windows that the match finds, waiting for it.
    std::optional<AtspiReader::Element> waitForElement(const AtspiReader::Match& match,
                                                       int milliseconds = 30000) const {
        const AtspiReader reader(app.processId());
        std::optional<AtspiReader::Element> found;
        waitFor(
            [&] {
                for (const AtspiReader::Element& element : reader.elements())
                    if (match(element) && element.states.contains(QStringLiteral("showing")) &&
                        !element.rect.isEmpty()) {
                        found = element;
                        return true;
                    }
                return false;
            },
            milliseconds);
        return found;
    }

    static AtspiReader::Match named(const QString& role, const QString& name) {
        return [role, name](const AtspiReader::Element& e) { return e.role == role && e.name == name; };
    }
    static bool isPlayhead(const AtspiReader::Element& e) {
        return e.role == u"slider" && e.name == u"Playhead" && e.value;
    }

    // The Studio's playhead in seconds, once a Studio shows one.
    std::optional<double> playhead(int milliseconds = 30000) const {
        const std::optional<AtspiReader::Element> slider = waitForElement(isPlayhead, milliseconds);
        return slider ? slider->value : std::nullopt;
    }
    // Waits until the Studio's playhead is at `seconds`; where it was last seen.
    std::optional<double> waitForPlayheadAt(double seconds, int milliseconds) const {
        std::optional<double> seen;
        waitFor(
            [&] {
                seen = playhead(2000);
                return seen && std::abs(*seen - seconds) < 0.05;
            },
            milliseconds);
        return seen;
    }

    // The window that shows the Studio's playhead.
    std::optional<X11Windows::Window> studioWindow(int milliseconds = 30000) const {
        const std::optional<AtspiReader::Element> slider = waitForElement(isPlayhead, milliseconds);
        if (!slider) return std::nullopt;
        for (const X11Windows::Window& window : screen.windows())
            if (window.viewable && window.name != u"Vistrel" &&
                window.geometry.contains(slider->rect.center()))
                return window;
        return std::nullopt;
    }
    // Closes the Studio as its title bar's close button does, once it shows; whether it went.
    bool closeStudio(int milliseconds) const {
        const std::optional<X11Windows::Window> studio = studioWindow(milliseconds);
        if (!studio) return false;
        screen.requestClose(*studio);
        return waitFor([&] { return !playhead(1000); }, 20000);
    }

    void clickOn(const AtspiReader::Element& element) { clickAt(element.rect.center()); }
    void clickAt(QPoint point) {
        input.moveTo(point);
        QThread::msleep(150);
        input.click();
    }

    void save(const QString& name) const {
        const QDir folder(vistrel::testpaths::build(u"/screenshots/shots"));
        QDir().mkpath(folder.path());
        EXPECT_TRUE(screen.grabScreen().save(folder.filePath(name + QStringLiteral(".png"))));
    }

    std::vector<ShotListing> shots() const {
        return ShotStore::listings(QDir(projects()).filePath(QStringLiteral("Shots")));
    }

    X11Windows screen{rig.display()};
    SyntheticInput input{rig.display()};
};

TEST_F(FrameShotAppRigTest, AFrameShotFromAVideoLeadsBackToItsRecordingAtTheSameTime) {
    launch();
    const std::optional<ProjectPackage> take = recordTakeStoppedByHotKey();
    ASSERT_TRUE(take);
    const Project project = take->load();
    // The finished take opens in its Studio: closed, so the From video road opens it anew.
    ASSERT_TRUE(closeStudio(60000)) << "the take's Studio did not show, or did not close";

    // The Hub's strip: Photo, then From video, which pops up the recordings at the pointer.
    const auto photo = waitForElement(named(QStringLiteral("push button"), QStringLiteral("Photo")));
    ASSERT_TRUE(photo) << "the capture strip has no Photo switch";
    clickOn(*photo);
    const auto fromVideo = waitForElement([](const AtspiReader::Element& e) {
        return (e.role == u"push button" || e.role == u"toggle button") && e.name == u"From video";
    });
    ASSERT_TRUE(fromVideo) << "photo mode shows no From video chip";
    clickOn(*fromVideo);
    // The menu is a pop-up the accessibility bus does not list: it is worked by its keys, the take
    // the first entry under the header.
    ASSERT_TRUE(waitFor([&] { return !screen.popups().empty(); }, 20000)) << "From video popped up no menu";
    QThread::msleep(300);
    save(QStringLiteral("app-from-video-menu"));
    input.keys({kDown});
    input.keys({kReturn});

    // The Studio opens with its hint; a click on its ruler chooses the moment, S keeps it.
    ASSERT_TRUE(waitForElement(
        [](const AtspiReader::Element& e) { return e.name.startsWith(u"Move to the moment you want"); },
        60000))
        << "the Studio never said how to keep a frame";
    const auto ruler = waitForElement(isPlayhead);
    ASSERT_TRUE(ruler);
    const std::optional<double> start = ruler->value;
    // The take's one scene spans it on the timeline: the ruler is clicked above its middle.
    const auto scene = waitForElement([](const AtspiReader::Element& e) {
        return e.role == u"push button" && e.name.startsWith(u"Scene ");
    });
    ASSERT_TRUE(scene) << "the timeline shows no scene";
    clickAt(QPoint(scene->rect.center().x(), ruler->rect.center().y()));
    std::optional<double> chosen;
    ASSERT_TRUE(waitFor([&] { return (chosen = playhead(2000)) && std::abs(*chosen - *start) > 0.2; }, 20000))
        << "the click on the ruler left the playhead at " << chosen.value_or(-1);
    input.keys({'s'});
    std::vector<ShotListing> saved;
    ASSERT_TRUE(waitFor([&] { return (saved = shots()).size() == 1 && saved.front().shot; }, 60000))
        << "S saved no shot";
    const Shot shot = *saved.front().shot;
    ASSERT_TRUE(shot.source);
    EXPECT_TRUE(shot.isFromVideo());
    EXPECT_EQ(shot.source->projectID, project.id);
    EXPECT_NEAR(shot.source->time, *chosen, 0.02) << "the shot is not of the moment chosen";
    save(QStringLiteral("app-frame-saved"));

    // The way back: the Studio is moved away from the moment and put out of sight; the Hub's card
    // for the shot leads back with its badge.
    const AtspiReader reader(app.processId());
    ASSERT_TRUE(reader.perform(isPlayhead, QStringLiteral("Go to start")));
    ASSERT_TRUE(waitForPlayheadAt(0, 10000));
    const std::optional<X11Windows::Window> studio = studioWindow();
    ASSERT_TRUE(studio) << "no window holds the Studio's playhead";
    const auto inSight = [&] {
        for (const X11Windows::Window& window : screen.windows())
            if (window.id == studio->id) return window.viewable;
        return false;
    };
    screen.minimize(studio->id);
    ASSERT_TRUE(waitFor([&] { return !inSight(); }, 10000)) << "the Studio stayed in sight";
    const auto shotsPage = waitForElement(named(QStringLiteral("push button"), QStringLiteral("Shots")));
    ASSERT_TRUE(shotsPage) << "the sidebar has no Shots";
    clickOn(*shotsPage);
    // The card is one element to a screen reader, with its menu's "Open “…” at m:ss" among its
    // actions; its "From m:ss" badge is its first mark, at the picture's top-left corner.
    const QString openAt = QStringLiteral("Open “%1” at %2")
                               .arg(shot.source->projectName.value_or(QString()), shot.source->timeText());
    const AtspiReader::Match isCard = [&](const AtspiReader::Element& e) {
        return e.role == u"push button" && e.name == shot.title && e.actions.contains(openAt);
    };
    const std::optional<AtspiReader::Element> card = waitForElement(isCard);
    ASSERT_TRUE(card) << "the Shots page has no card offering " << openAt.toStdString();
    QThread::msleep(300);
    save(QStringLiteral("app-frame-shot-card"));
    clickAt(card->rect.topLeft() + QPoint(30, 16));
    std::optional<double> back = waitForPlayheadAt(shot.source->time, 30000);
    EXPECT_TRUE(back && std::abs(*back - shot.source->time) < 0.05)
        << "the badge left the open Studio at " << back.value_or(-1) << ", not " << shot.source->time;
    EXPECT_TRUE(waitFor(inSight, 10000)) << "the open Studio was not brought back into sight";
    EXPECT_FALSE(screen.find(shot.title)) << "the badge opened the shot under it";

    // With the Studio closed, "Open “…” at m:ss" opens a new one that moves there once it is built.
    ASSERT_TRUE(closeStudio(10000)) << "the Studio stayed open";
    ASSERT_TRUE(AtspiReader(app.processId()).perform(isCard, openAt));
    back = waitForPlayheadAt(shot.source->time, 60000);
    EXPECT_TRUE(back && std::abs(*back - shot.source->time) < 0.05)
        << "the new Studio stayed at " << back.value_or(-1) << ", not " << shot.source->time;
    save(QStringLiteral("app-frame-shot-back"));
}

} // namespace
} // namespace vistrel
