// Saved shots in the real application on a private desktop with a window manager, as a user meets
// them on the Hub's Shots page: the empty page names the area hot key and the Take shot button; a
// shot saved behind the Hub's back is listed at once; its card dragged to another program drops
// the shot's PNG and offers its file; and a card opened in the shot editor takes labels typed with
// the Text tool: Escape keeps what was typed, Ctrl+Z then takes back that label alone, and a click
// off the picture starts no label.

#include "Vistrel/services/AppState.h"
#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "VistrelCore/shots/ShotStore.h"
#include "tests/app/shell/RigAppFixture.h"
#include "tests/support/AtspiReader.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"
#include "tests/support/XdndDropTarget.h"

#include <QBuffer>
#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr std::uint32_t kControl = 0xffe3, kReturn = 0xff0d, kEscape = 0xff1b, kT = 0x74, kZ = 0x7a;
const QColor kPicture(40, 120, 200);

class ShotCardsAppRigTest : public RigAppFixture {
protected:
    ShotCardsAppRigTest()
        : RigAppFixture(DesktopRig::Options{.sound = false, .accessibility = true, .windowManager = true}) {}

    void SetUp() override {
        RigAppFixture::SetUp();
        ASSERT_TRUE(rig.switchAccessibilityOn());
        IniSettingsSuite settings(home.filePath(QStringLiteral("config/vistrel.ini")));
        settings.setText(AppState::onboardingDoneKey, QStringLiteral("true"));
        // A Projects folder as every user of the application has one.
        ASSERT_TRUE(QDir().mkpath(projects()));
    }

    QString shotsFolder() const { return QDir(projects()).filePath(QStringLiteral("Shots")); }

    // A shot of one colour, saved as the shot store saves every shot.
    ShotPackage makeShot(const QString& title) const {
        QImage picture(640, 400, QImage::Format_RGB32);
        picture.fill(kPicture);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        Shot shot;
        shot.title = title;
        shot.created = QDateTime::currentDateTimeUtc();
        shot.capture.pixelWidth = 640;
        shot.capture.pixelHeight = 400;
        return ShotStore::create(png, shot, shotsFolder());
    }

    // The first element on screen that matches, in any of the application's windows.
    std::optional<AtspiReader::Element> waitForElement(const AtspiReader::Match& match,
                                                       int milliseconds = 30000) const {
        const AtspiReader reader(app.processId());
        std::optional<AtspiReader::Element> found;
        pollUntil(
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
    static AtspiReader::Match button(const QString& name) {
        return [name](const AtspiReader::Element& e) { return e.role == u"push button" && e.name == name; };
    }
    void clickAt(QPoint point) {
        input.moveTo(point);
        QThread::msleep(150);
        input.click();
    }
    void openShotsPage() {
        const auto shots = waitForElement(button(QStringLiteral("Shots")));
        ASSERT_TRUE(shots) << "the sidebar has no Shots";
        clickAt(shots->rect.center());
    }
    // The texts of the shot's labels as saved.
    static QStringList labels(const ShotPackage& package) {
        QStringList texts;
        for (const ShotAnnotation& mark : ShotStore::read(package).annotations)
            if (mark.kind == ShotAnnotation::Kind::Known::text) texts << mark.text;
        return texts;
    }

    X11Windows screen{rig.display()};
    SyntheticInput input{rig.display()};
};

TEST_F(ShotCardsAppRigTest, ACardDragsOutToAnotherProgramAsThePNGAndItsFile) {
    launch();
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel"), 20000));
    openShotsPage();
    // Nothing saved yet: the page says how to take a shot, with the hot key bound at launch.
    const auto empty = waitForElement([](const AtspiReader::Element& e) {
        return e.name ==
               u"Press Ctrl+Alt+Super+4 anywhere to shoot an area, or use Take shot above. Shots are copied "
               u"to the clipboard and kept here.";
    });
    EXPECT_TRUE(empty) << "the empty page does not name the area hot key and Take shot";

    // Saved by another program into the Shots folder, made for the first and there for the
    // second, each is listed without anything done here.
    makeShot(QStringLiteral("Welcome"));
    ASSERT_TRUE(waitForElement(button(QStringLiteral("Welcome")), 20000)) << "the first shot was not listed";
    makeShot(QStringLiteral("Sign in"));
    const auto card = waitForElement(button(QStringLiteral("Sign in")), 20000);
    ASSERT_TRUE(card) << "a shot saved into the Shots folder was not listed";

    // Another program's window, away from the card, above the Hub.
    XdndDropTarget target(rig.display(), QRect(40, 40, 300, 260), QStringLiteral("image/png"));
    const std::optional<X11Windows::Window> dropWindow = screen.waitFor(QStringLiteral("Drop target"), 10000);
    ASSERT_TRUE(dropWindow) << "the other program's window never showed";
    const QPoint place =
        card->rect.center().x() < DesktopRig::kWidth / 2 ? QPoint(1560, 760) : QPoint(60, 760);
    screen.move(dropWindow->id, place);
    std::optional<X11Windows::Window> moved;
    ASSERT_TRUE(pollUntil(
        [&] {
            moved = screen.find(QStringLiteral("Drop target"));
            return moved && moved->geometry.intersects(QRect(place, QSize(300, 260))) &&
                   !moved->geometry.contains(card->rect.center());
        },
        10000));

    const QPoint from = card->rect.center(), to = moved->geometry.center();
    input.moveTo(from);
    QThread::msleep(300);
    input.press();
    for (int step = 1; step <= 24; ++step) {
        input.moveTo(from + (to - from) * step / 24);
        QThread::msleep(40);
    }
    QThread::msleep(300);
    input.release();
    const std::optional<QByteArray> dropped = target.waitForDrop(15000);
    ASSERT_TRUE(dropped) << "nothing was dropped; the drag offered "
                         << target.offeredTypes().join(u' ').toStdString();
    const QImage picture = QImage::fromData(*dropped, "PNG");
    ASSERT_FALSE(picture.isNull()) << "the drop is no PNG";
    EXPECT_EQ(picture.size(), QSize(640, 400)) << "not the shot's picture";
    EXPECT_EQ(picture.pixelColor(320, 200), kPicture);
    EXPECT_TRUE(target.offeredTypes().contains(QStringLiteral("text/uri-list")))
        << "the file's address was not offered";
    // A drag is no press: the shot did not open.
    EXPECT_FALSE(screen.find(QStringLiteral("Sign in"))) << "the drag opened the shot";
}

TEST_F(ShotCardsAppRigTest, EscapeKeepsATypedLabelAndAClickOffThePictureStartsNone) {
    const ShotPackage package = makeShot(QStringLiteral("Checkout"));
    launch();
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel"), 20000));
    openShotsPage();
    const auto card = waitForElement(button(QStringLiteral("Checkout")));
    ASSERT_TRUE(card) << "the shot is not listed";
    clickAt(card->rect.center());
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Checkout"), 20000)) << "the card opened no editor";
    const auto canvas = waitForElement([](const AtspiReader::Element& e) { return e.name == u"Canvas"; });
    ASSERT_TRUE(canvas) << "the editor shows no canvas";
    const QPoint middle = canvas->rect.center() - QPoint(0, 20);
    ASSERT_TRUE(pollUntil([&] { return screen.grabScreen().pixelColor(middle) == kPicture; }, 20000))
        << "the canvas never showed the shot";
    // The Text tool by its key, once the editor has the keyboard.
    clickAt(middle);
    input.keys({kT});

    // A click with the Text tool opens a field drawn over the picture, which takes what is typed.
    const auto openLabel = [&](QPoint at) {
        clickAt(at);
        EXPECT_TRUE(
            pollUntil([&] { return screen.grabScreen().pixelColor(at + QPoint(8, 8)) != kPicture; }, 10000))
            << "no field opened";
    };

    // One label ended with Return, a second with Escape: both are kept.
    openLabel(middle - QPoint(0, 60));
    input.type(QStringLiteral("First"));
    input.keys({kReturn});
    openLabel(middle + QPoint(0, 40));
    input.type(QStringLiteral("Second"));
    input.keys({kEscape});
    EXPECT_TRUE(pollUntil(
        [&] {
            return labels(package) == QStringList{"First", "Second"};
        },
        20000))
        << "saved: " << labels(package).join(", ").toStdString();
    // Ctrl+Z takes back the label typed last, and only that one.
    input.keys({kControl, kZ});
    EXPECT_TRUE(pollUntil([&] { return labels(package) == QStringList{"First"}; }, 20000))
        << "saved: " << labels(package).join(", ").toStdString();

    // A click on the board around the picture, where no mark can be drawn, opens no field: what is
    // typed next makes no label there.
    const QImage shown = screen.grabScreen();
    const auto board = [&](QPoint p) {
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const QColor c = shown.pixelColor(p + QPoint(dx, dy));
                if (c != QColor("#0C0E1C") && c != QColor("#0F1122")) return false;
            }
        return true;
    };
    std::optional<QPoint> off;
    for (int y = canvas->rect.top() + 8; y < canvas->rect.bottom() - 8 && !off; y += 6)
        for (int x = canvas->rect.left() + 8; x < canvas->rect.right() - 8 && !off; x += 6)
            if (board({x, y})) off = QPoint(x, y);
    ASSERT_TRUE(off) << "no board shows round the picture";
    clickAt(*off);
    input.type(QStringLiteral("42"));
    input.keys({kReturn});
    // A label typed on the picture afterwards saves the shot as it then is.
    openLabel(middle + QPoint(0, 40));
    input.type(QStringLiteral("Third"));
    input.keys({kReturn});
    EXPECT_TRUE(pollUntil(
        [&] {
            return labels(package) == QStringList{"First", "Third"};
        },
        20000))
        << "saved: " << labels(package).join(", ").toStdString();
}

} // namespace
} // namespace vistrel
