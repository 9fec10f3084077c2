// The ways into a web page shot, in the real application on a private desktop with a window
// manager, driven as a user drives them: the Hub's shot capture strip in photo mode (the pointer
// on its Web page chip), File › Capture a Web Page… by its shortcut, the tray panel (by its
// keyboard: the panel is a pop-up the accessibility bus does not list) and the recorder HUD's web
// target (its hot key, then P, 6, Return). Each opens "Capture a web page", and Escape closes it;
// a page that cannot be loaded says why, with its address. Pictures of the sheet, the strip, the tray panel and the HUD in a dark and a light theme
// are written for review (webshot-screenshots/ in the build folder). And from each of the tray,
// the strip and the HUD, a page served on this computer is captured into the Shots folder whole:
// its pixels, and its title made safe as the shot's name.

#include "Vistrel/services/AppState.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "VistrelCore/shots/ShotStore.h"
#include "tests/app/recording/hud/SummonHUD.h"
#include "tests/app/shell/RigAppFixture.h"
#include "tests/support/AtspiReader.h"
#include "tests/support/ChatTestServer.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTcpServer>
#include <QThread>


#include <gtest/gtest.h>

#include <cstdlib>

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

// The application on a desktop with a window manager, read through the accessibility bus, in one
// theme; its pictures are named after that theme.
class WebShotRig : public RigAppFixture {
protected:
    explicit WebShotRig(Theme theme)
        : RigAppFixture(DesktopRig::Options{.sound = false, .accessibility = true, .windowManager = true}),
          theme_(std::move(theme)) {}

    void SetUp() override {
        RigAppFixture::SetUp();
        ASSERT_TRUE(rig.switchAccessibilityOn());
        IniSettingsSuite settings(home.filePath(QStringLiteral("config/vistrel.ini")));
        settings.setText(AppState::onboardingDoneKey, QStringLiteral("true"));
        settings.setText(ThemeStore::overrideKey, theme_.theme);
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

    // The Hub's capture strip in photo mode (Photo is pressed when it is not on yet), and its Web
    // page chip.
    std::optional<AtspiReader::Element> stripWebChip() {
        const AtspiReader::Match chip = [](const AtspiReader::Element& e) {
            return (e.role == u"push button" || e.role == u"toggle button") && e.name == u"Web page";
        };
        if (auto card = waitForElement(QStringLiteral("Vistrel"), chip, 2000)) return card;
        const auto photo = waitForElement(QStringLiteral("Vistrel"), named(QStringLiteral("push button"), QStringLiteral("Photo")));
        EXPECT_TRUE(photo) << "the capture strip has no Photo switch";
        if (!photo) return std::nullopt;
        clickOn(*photo);
        auto card = waitForElement(QStringLiteral("Vistrel"), chip);
        EXPECT_TRUE(card) << "photo mode shows no Web page chip";
        QThread::msleep(300);
        return card;
    }

    // The tray panel, from the tray's menu: Tab walks from Open HUD, Hub and Start Recording to
    // the shots, the web page the sixth of them; Space takes it.
    void openFromTray(const QString& picture) {
        const AtspiReader reader(app.processId());
        ASSERT_TRUE(reader.perform(named(QStringLiteral("menu item"), QStringLiteral("Show Tray Panel")), QStringLiteral("Press")));
        ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel Panel"), 20000)) << "the tray panel never showed";
        QThread::msleep(400);
        if (!picture.isEmpty()) save(picture);
        for (int i = 0; i < 9; ++i) input.keys({kTab});
        input.keys({kSpace});
        ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel Panel"), 20000, false)) << "the panel stayed over the shot";
    }

    // The HUD, brought up by its hot key: P turns photo mode on where it is not on yet (the strip's
    // photo mode may carry over), 6 chooses the web page and Return takes it.
    void openFromHUD(const QString& picture) {
        ASSERT_TRUE(hudtest::summonHUD(rig)) << "the HUD never showed";
        const AtspiReader::Match webTarget = [](const AtspiReader::Element& e) {
            return e.role == u"push button" && e.name == u"Web page shot";
        };
        if (!waitForElement(QStringLiteral("Vistrel HUD"), webTarget, 2000)) input.keys({'p'});
        ASSERT_TRUE(waitForElement(QStringLiteral("Vistrel HUD"), webTarget)) << "photo mode shows no web target";
        input.keys({'6'});
        QThread::msleep(300);
        if (!picture.isEmpty()) save(picture);
        input.keys({kReturn});
    }

    // The sheet is on screen with its address field, which has the focus; `address` is typed.
    void typeIntoSheet(const QString& address) {
        ASSERT_TRUE(screen.waitFor(kSheet, 20000)) << "the web capture sheet never showed";
        ASSERT_TRUE(waitForElement(kSheet, named(QStringLiteral("text"), QStringLiteral("Web address"))))
            << "the sheet has no address field";
        QThread::msleep(400); // the focus moves to the field on the sheet's next turn
        input.type(address);
    }

    // Return captures the typed address of this computer once the local-network question is
    // answered with Capture.
    void captureLocalAddress() {
        input.keys({kReturn});
        const AtspiReader::Match question = [](const AtspiReader::Element& e) {
            return e.role == u"push button" && e.name == u"Capture" && e.description.isEmpty();
        };
        ASSERT_TRUE(waitForElement({}, question)) << "no local-network question";
        ASSERT_TRUE(AtspiReader(app.processId()).perform(question, QStringLiteral("Press")));
    }

    // The sheet is on screen with its address field; an address is typed (the pictures show
    // where it went) and Escape closes the sheet.
    void expectSheetThenClose(const QString& picture) {
        typeIntoSheet(QStringLiteral("example.com"));
        QThread::msleep(300);
        if (!picture.isEmpty()) save(picture);
        input.keys({kEscape});
        ASSERT_TRUE(screen.waitFor(kSheet, 20000, false)) << "Escape left the sheet open";
    }

    void save(const QString& name) const {
        const QDir folder(vistrel::testpaths::build(u"/webshot-screenshots"));
        QDir().mkpath(folder.path());
        EXPECT_TRUE(screen.grabScreen().save(folder.filePath(name + u'-' + theme_.name + QStringLiteral(".png"))));
    }

    Theme theme_;
    X11Windows screen{rig.display()};
    SyntheticInput input{rig.display()};
};

class WebShotEntriesRigTest : public WebShotRig, public ::testing::WithParamInterface<Theme> {
protected:
    WebShotEntriesRigTest() : WebShotRig(GetParam()) {}
};

TEST_P(WebShotEntriesRigTest, TheStripTheMenuShortcutAndTheHUDOpenTheSheet) {
    launch();
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel"), 20000));

    // The Hub's capture strip: Photo, then the Web page card, with the pointer.
    const auto card = stripWebChip();
    ASSERT_TRUE(card);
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
    const QString server = QStringLiteral("127.0.0.1:") + QString::number(closedPort);
    typeIntoSheet(server + QStringLiteral("/page"));
    captureLocalAddress();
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

    // The tray panel.
    ASSERT_NO_FATAL_FAILURE(openFromTray(QStringLiteral("tray-panel")));
    expectSheetThenClose(QStringLiteral("sheet-from-tray"));

    // The HUD.
    ASSERT_NO_FATAL_FAILURE(openFromHUD(QStringLiteral("hud-web-target")));
    expectSheetThenClose(QStringLiteral("sheet-from-hud"));
}

class WebShotSavedRigTest : public WebShotRig {
protected:
    WebShotSavedRigTest() : WebShotRig(Theme{QStringLiteral("dark"), QStringLiteral("midnight")}) {}
};

// From each entry a page of a server on this computer, one colour all over, is captured: the
// shot lands in the Shots folder with the page's pixels at two pixels per CSS pixel, named after
// the page's title with its control and direction characters gone (and, in the package's folder
// name, "/" and ":" made harmless), and opens in the shot editor under that name.
TEST_F(WebShotSavedRigTest, EachEntrySavesTheServedPageAsAShotNamedAfterItsTitle) {
    const struct Entry {
        QByteArray path;
        QColor colour;
        QString htmlTitle, title, folder;
        std::function<void()> open;
    } entries[] = {
        // The tray first: the panel's keys walk to the web page past no recent shots yet.
        {"/tray", QColor(0x2a, 0x7d, 0xe1), QStringLiteral("Tray&#x7;plan / Q3:&#x202E; draft"),
         QStringLiteral("Tray plan / Q3: draft"), QStringLiteral("Tray plan - Q3. draft"),
         [this] { openFromTray({}); }},
        {"/strip", QColor(0xd6, 0x33, 0x6c), QStringLiteral("Strip &#x202B;report&#x2066;: June"),
         QStringLiteral("Strip report: June"), QStringLiteral("Strip report. June"),
         [this] {
             const auto chip = stripWebChip();
             ASSERT_TRUE(chip);
             clickOn(*chip);
         }},
        // A leading dot would hide the package.
        {"/hud", QColor(0x37, 0xb2, 0x4d), QStringLiteral("..HUD page"), QStringLiteral("..HUD page"),
         QStringLiteral("HUD page"), [this] { openFromHUD({}); }},
    };
    testing::ChatTestServer server;
    for (const Entry& entry : entries)
        server.route(entry.path, {.contentType = "text/html; charset=utf-8",
                                  .body = QStringLiteral("<!doctype html><html><head><title>%1</title><style>html,body{margin:0;"
                                                         "height:100%;background:%2}</style></head><body></body></html>")
                                              .arg(entry.htmlTitle, entry.colour.name())
                                              .toUtf8()});
    launch();
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel"), 20000));
    const QDir shots(projects() + QStringLiteral("/Shots"));

    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.path.toStdString());
        ASSERT_NO_FATAL_FAILURE(entry.open());
        // Without a scheme the address would be taken as https.
        const QString address = server.address() + QString::fromLatin1(entry.path);
        typeIntoSheet(address);
        ASSERT_NO_FATAL_FAILURE(captureLocalAddress());
        const bool closed = screen.waitFor(kSheet, 60000, false).has_value();
        if (!closed) save(QStringLiteral("sheet-stayed") + QString::fromLatin1(entry.path).replace(u'/', u'-'));
        ASSERT_TRUE(closed) << "the sheet stayed open";
        EXPECT_EQ(server.requests(entry.path).size(), 1);

        const ShotPackage package(shots.filePath(entry.folder + QStringLiteral(".vistrelshot")));
        ASSERT_TRUE(QFileInfo(package.url).isDir()) << "no shot " << package.url.toStdString() << " in "
                                                     << shots.entryList(QDir::Dirs | QDir::NoDotAndDotDot).join(u", ").toStdString();
        const Shot shot = ShotStore::read(package);
        EXPECT_EQ(shot.title, entry.title);
        EXPECT_EQ(shot.capture.mode, ShotCaptureMode::web);
        EXPECT_EQ(shot.capture.url, std::optional(address));
        const QImage picture(package.originalURL());
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), 2880); // the desktop width at two pixels per CSS pixel
        for (const QPoint at : {QPoint(picture.width() / 2, picture.height() / 2), QPoint(8, 8)}) {
            const QColor seen = picture.pixelColor(at);
            EXPECT_LE(std::abs(seen.red() - entry.colour.red()) + std::abs(seen.green() - entry.colour.green()) +
                          std::abs(seen.blue() - entry.colour.blue()),
                      6)
                << seen.name().toStdString() << " at " << at.x() << "," << at.y();
        }

        // The saved shot opens in its editor; closed, it leaves the desktop as it was.
        const auto editor = screen.waitFor(entry.title, 30000);
        ASSERT_TRUE(editor) << "the shot editor never showed the shot";
        QThread::msleep(600);
        save(QStringLiteral("saved") + QString::fromLatin1(entry.path).replace(u'/', u'-'));
        screen.requestClose(*editor);
        ASSERT_TRUE(screen.waitFor(entry.title, 20000, false)) << "the shot editor stayed open";
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, WebShotEntriesRigTest,
                         ::testing::Values(Theme{QStringLiteral("dark"), QStringLiteral("midnight")},
                                           Theme{QStringLiteral("light"), QStringLiteral("retro")}),
                         [](const ::testing::TestParamInfo<Theme>& info) { return info.param.name.toStdString(); });

} // namespace
} // namespace vistrel
