// The ways into a web page shot, in the real application on a private desktop with a window
// manager, driven as a user drives them: the Hub's shot capture strip in photo mode (the pointer
// on its Web page chip), File › Capture a Web Page… by its shortcut, the tray panel (by its
// keyboard: the panel is a pop-up the accessibility bus does not list) and the recorder HUD's web
// target (its hot key, then P, 6, Return). Each opens "Capture a web page", and Escape closes it;
// a page that cannot be loaded says why, with its address. Pictures of the sheet, the strip, the tray panel and the HUD in a dark and a light theme
// are written for review (webshot-screenshots/ in the build folder).

#include "Vistrel/services/AppState.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "tests/app/recording/hud/SummonHUD.h"
#include "tests/app/shell/RigAppFixture.h"
#include "tests/support/AtspiReader.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTcpServer>
#include <QThread>


#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr std::uint32_t kControl = 0xffe3, kShift = 0xffe1, kEscape = 0xff1b, kReturn = 0xff0d, kTab = 0xff09,
                        kSpace = 0x20;
const QString kSheet = QStringLiteral("Capture a web page");

bool waitFor(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(150);
    }
    return true;
}

struct Theme {
    QString name; // as the pictures are named
    QString theme; // the one-run theme override
};

void PrintTo(const Theme& theme, std::ostream* out) { *out << theme.name.toStdString(); }

class WebShotEntriesRigTest : public RigAppFixture, public ::testing::WithParamInterface<Theme> {
protected:
    WebShotEntriesRigTest()
        : RigAppFixture(DesktopRig::Options{.sound = false, .accessibility = true, .windowManager = true}) {}

    void SetUp() override {
        RigAppFixture::SetUp();
        ASSERT_TRUE(rig.switchAccessibilityOn());
        IniSettingsSuite settings(home.filePath(QStringLiteral("config/vistrel.ini")));
        settings.setText(AppState::onboardingDoneKey, QStringLiteral("true"));
        settings.setText(ThemeStore::overrideKey, GetParam().theme);
    }

    // The first showing element the match finds in the named window (any window: none named),
    // waiting for it.
    std::optional<AtspiReader::Element> waitForElement(const QString& window, const AtspiReader::Match& match,
                                                       int milliseconds = 20000) const {
        const AtspiReader reader(app.processId(), window.isEmpty() ? AtspiReader::Match()
                                                                   : [window](const AtspiReader::Element& e) { return e.name == window; });
        std::optional<AtspiReader::Element> found;
        waitFor(
            [&] {
                for (const AtspiReader::Element& element : reader.elements())
                    if (match(element) && element.states.contains(QStringLiteral("showing")) && !element.rect.isEmpty()) {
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

    void clickOn(const AtspiReader::Element& element) {
        input.moveTo(element.rect.center());
        QThread::msleep(100);
        input.click();
    }

    // The sheet is on screen with its address field; an address is typed (the pictures show
    // where it went) and Escape closes the sheet.
    void expectSheetThenClose(const QString& picture) {
        ASSERT_TRUE(screen.waitFor(kSheet, 20000)) << "the web capture sheet never showed";
        ASSERT_TRUE(waitForElement(kSheet, named(QStringLiteral("text"), QStringLiteral("Web address"))))
            << "the sheet has no address field";
        QThread::msleep(400); // the focus moves to the field on the sheet's next turn
        input.type(QStringLiteral("example.com"));
        QThread::msleep(300);
        if (!picture.isEmpty()) save(picture);
        input.keys({kEscape});
        ASSERT_TRUE(screen.waitFor(kSheet, 20000, false)) << "Escape left the sheet open";
    }

    void save(const QString& name) const {
        const QDir folder(vistrel::testpaths::build(u"/webshot-screenshots"));
        QDir().mkpath(folder.path());
        EXPECT_TRUE(screen.grabScreen().save(folder.filePath(name + u'-' + GetParam().name + QStringLiteral(".png"))));
    }

    X11Windows screen{rig.display()};
    SyntheticInput input{rig.display()};
};

TEST_P(WebShotEntriesRigTest, TheStripTheMenuShortcutAndTheHUDOpenTheSheet) {
    launch();
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel"), 20000));

    // The Hub's capture strip: Photo, then the Web page card, with the pointer.
    const auto photo = waitForElement(QStringLiteral("Vistrel"), named(QStringLiteral("push button"), QStringLiteral("Photo")));
    ASSERT_TRUE(photo) << "the capture strip has no Photo switch";
    clickOn(*photo);
    const auto card = waitForElement(QStringLiteral("Vistrel"), [](const AtspiReader::Element& e) {
        return (e.role == u"push button" || e.role == u"toggle button") && e.name == u"Web page";
    });
    ASSERT_TRUE(card) << "photo mode shows no Web page chip";
    QThread::msleep(300);
    save(QStringLiteral("strip-photo"));
    clickOn(*card);
    expectSheetThenClose(QStringLiteral("sheet-from-strip"));

    // A page that cannot be loaded says why in a plain sentence with its address: here a port on
    // this computer where nothing listens, captured once the local-network question is answered.
    quint16 closedPort = 0;
    {
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
        closedPort = closed.serverPort();
    }
    clickOn(*card);
    ASSERT_TRUE(screen.waitFor(kSheet, 20000)) << "the web capture sheet never showed again";
    ASSERT_TRUE(waitForElement(kSheet, named(QStringLiteral("text"), QStringLiteral("Web address"))));
    QThread::msleep(400);
    const QString server = QStringLiteral("127.0.0.1:") + QString::number(closedPort);
    input.type(server + QStringLiteral("/page"));
    input.keys({kReturn});
    const auto capture = waitForElement({}, [](const AtspiReader::Element& e) {
        return e.role == u"push button" && e.name == u"Capture" && e.description.isEmpty(); // the question's
    });
    ASSERT_TRUE(capture) << "no local-network question";
    ASSERT_TRUE(AtspiReader(app.processId()).perform(
        [](const AtspiReader::Element& e) { return e.role == u"push button" && e.name == u"Capture" && e.description.isEmpty(); },
        QStringLiteral("Press")));
    const QString reason = QStringLiteral("The page couldn't be loaded: the server at %1 refused the connection.").arg(server);
    EXPECT_TRUE(waitForElement(kSheet, [&](const AtspiReader::Element& e) { return e.name == reason; }, 40000))
        << "the sheet never said: " << reason.toStdString();
    save(QStringLiteral("sheet-refused"));
    input.keys({kEscape});
    ASSERT_TRUE(screen.waitFor(kSheet, 20000, false)) << "Escape left the sheet open";

    // File › Capture a Web Page…, by its shortcut, in the Hub.
    const auto hub = screen.find(QStringLiteral("Vistrel"));
    ASSERT_TRUE(hub);
    input.moveTo(hub->geometry.center());
    input.keys({kControl, kShift, 'w'});
    expectSheetThenClose({});

    // The tray panel: Tab walks from Open HUD, Hub and Start Recording to the shots, the web page
    // the sixth of them; Space takes it.
    const AtspiReader reader(app.processId());
    ASSERT_TRUE(reader.perform(named(QStringLiteral("menu item"), QStringLiteral("Show Tray Panel")), QStringLiteral("Press")));
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel Panel"), 20000)) << "the tray panel never showed";
    QThread::msleep(400);
    save(QStringLiteral("tray-panel"));
    for (int i = 0; i < 9; ++i) input.keys({kTab});
    input.keys({kSpace});
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel Panel"), 20000, false)) << "the panel stayed over the shot";
    expectSheetThenClose(QStringLiteral("sheet-from-tray"));

    // The HUD, brought up by its hot key: P turns photo mode on where it is not on yet (the strip's
    // photo mode may carry over), 6 chooses the web page and Return takes it.
    ASSERT_TRUE(hudtest::summonHUD(rig)) << "the HUD never showed";
    const AtspiReader::Match webTarget = [](const AtspiReader::Element& e) {
        return e.role == u"push button" && e.name == u"Web page shot";
    };
    if (!waitForElement(QStringLiteral("Vistrel HUD"), webTarget, 2000)) input.keys({'p'});
    ASSERT_TRUE(waitForElement(QStringLiteral("Vistrel HUD"), webTarget)) << "photo mode shows no web target";
    input.keys({'6'});
    QThread::msleep(300);
    save(QStringLiteral("hud-web-target"));
    input.keys({kReturn});
    expectSheetThenClose(QStringLiteral("sheet-from-hud"));
}

INSTANTIATE_TEST_SUITE_P(Themes, WebShotEntriesRigTest,
                         ::testing::Values(Theme{QStringLiteral("dark"), QStringLiteral("midnight")},
                                           Theme{QStringLiteral("light"), QStringLiteral("retro")}),
                         [](const ::testing::TestParamInfo<Theme>& info) { return info.param.name.toStdString(); });

} // namespace
} // namespace vistrel
