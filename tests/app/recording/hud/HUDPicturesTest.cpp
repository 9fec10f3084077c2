// Pictures of the console at rest, with its header's buttons, its menus and a long microphone
// name, and with failing pre-flight checks, and what a fix does: a check that probing again
// cannot mend says what to do instead of the key legend, in full.

#include "Vistrel/platform/testing/FakeCaptureDevices.h"
#include "Vistrel/recording/hud/HUDBootSweep.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/recording/hud/HUDButton.h"
#include "Vistrel/recording/hud/HUDCard.h"
#include "Vistrel/recording/hud/HUDMenus.h"
#include "Vistrel/recording/hud/HUDPanel.h"
#include "Vistrel/recording/hud/HUDView.h"
#include "Vistrel/recording/hud/PreflightChecks.h"
#include "Vistrel/recording/hud/VoiceCommands.h"
#include "Vistrel/recording/hud/SourceDial.h"

#include "Render/platform/PhraseRecognizer.h"

#include "tests/app/recording/hud/HUDFixture.h"
#include "tests/app/recording/hud/HUDPictures.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/QStringPrinter.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QMenu>
#include <QPainter>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class HUDPicturesTest : public storetest::StoreTest, protected hudtest::HUDFixture {
protected:
    // A camera's picture: a warm face-sized disc on a cool backdrop, its left half marked so the
    // mirroring shows.
    static QImage cameraPicture() {
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(QColor(0x3c, 0x5a, 0x78));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xe0, 0xb0, 0x90));
        painter.drawEllipse(QPointF(320, 250), 120, 150);
        painter.setBrush(QColor(0xf0, 0xd0, 0x40));
        painter.drawRect(0, 0, 80, 480);
        return picture;
    }

    // The dial grows in as the console opens; pictures show it settled.
    static void letTheDialSettle() {
        QElapsedTimer clock;
        clock.start();
        paneltest::waitUntil([&clock] { return clock.elapsed() > SourceDial::kBootMs + 100; });
    }
};

TEST_F(HUDPicturesTest, TheConsoleAtRest) {
    recorder->options.microphoneID = QStringLiteral("mic-1");
    recorder->options.cameraID = QStringLiteral("cam-1");
    HUDController hud({.model = modelServices(),
                       .shortcutLabel = [](HotKeys::Action) { return QStringLiteral("Ctrl+Alt+Super+H"); },
                       .openSettings = [] {}});
    hud.show();
    HUDView& view = *hud.panel()->view();
    EXPECT_EQ(view.status().text, QStringLiteral("SYS NOMINAL"));
    // The chosen camera's picture shows in the lens.
    ASSERT_TRUE(devices.opened.count(QStringLiteral("cam-1"))) << "the lens does not run the camera";
    // Probing again while the lens runs the camera opens it no second time.
    const qsizetype opens = devices.log.filter(QStringLiteral("open cam-1")).size();
    view.checks()->fix(Preflight::Item::camera);
    EXPECT_EQ(devices.log.filter(QStringLiteral("open cam-1")).size(), opens);
    devices.opened.at(QStringLiteral("cam-1"))->push(cameraPicture(), SampleTime{});
    letTheDialSettle();
    EXPECT_FALSE(view.cameraCard()->content().lensPicture.isNull());
    EXPECT_EQ(view.legendText(),
              QStringLiteral("1–3 source, ↵ start, N notes, M mute, Esc close, Ctrl+Alt+Super+H summon anywhere"));
    for (const auto& [name, theme] : hudtest::reviewThemes())
        hudtest::savePicture(view, QStringLiteral("hud-idle-") + name, theme);

    // Half-way through the opening the scan line is half-way down and half of each text shows.
    view.bootSweep()->setProgress(0.5);
    EXPECT_EQ(view.shownStatus(), QStringLiteral("SYS NO"));
    EXPECT_TRUE(view.bootSweep()->isVisible());
    for (const auto& [name, theme] : hudtest::reviewThemes())
        hudtest::savePicture(view, QStringLiteral("hud-opening-") + name, theme);
    view.bootSweep()->setProgress(1);
    EXPECT_EQ(view.shownStatus(), QStringLiteral("SYS NOMINAL"));
    EXPECT_FALSE(view.bootSweep()->isVisible());
}

// The header's buttons, a microphone with a long name on its card and in its menu, the main menu
// and the look menu with the default preset marked.
TEST_F(HUDPicturesTest, TheHeaderTheMenusAndALongMicrophoneName) {
    devices.microphones.push_back(
        {QStringLiteral("alsa_input.virtual"), QStringLiteral("Virtual_Microphone (Null Output, USB Audio Device)")});
    recorder->options.microphoneID = QStringLiteral("alsa_input.virtual");
    int gifs = 0;
    HUDController hud({.model = modelServices(),
                       .shortcutLabel = [](HotKeys::Action) { return QStringLiteral("Ctrl+Alt+Super+T"); },
                       .openSettings = [] {},
                       .captureText = [] {},
                       .recordGIF = [&gifs] { ++gifs; },
                       .reportIssue = [] {}});
    hud.show();
    HUDView& view = *hud.panel()->view();
    HUDButton* gif = view.recordGIFButton();
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->toolTip(), QStringLiteral("Record GIF (area, up to 30 s)"));
    EXPECT_EQ(gif->objectName(), QStringLiteral("hud.recordGIF"));
    letTheDialSettle();
    for (const auto& [name, theme] : hudtest::reviewThemes())
        hudtest::savePicture(view, QStringLiteral("hud-header-long-mic-") + name, theme);

    const auto picture = [](const std::vector<HUDMenuEntry>& entries, const QString& name) {
        std::unique_ptr<QMenu> menu(HUDMenu::build(entries));
        menu->ensurePolished();
        menu->adjustSize();
        for (const auto& [themeName, theme] : hudtest::reviewThemes())
            hudtest::savePicture(*menu, name + themeName, theme);
        QStringList titles;
        const QFontMetrics metrics(menu->font());
        for (const QAction* action : menu->actions()) {
            titles << action->text();
            // A section header is never cut by the menu's edge.
            if (action->isSeparator() && !action->text().isEmpty()) {
                EXPECT_GT(menu->width(), metrics.horizontalAdvance(action->text())) << action->text().toStdString();
            }
        }
        return titles;
    };
    const QStringList microphones = picture(HUDMenus::microphone(hud.model()), QStringLiteral("hud-menu-mic-"));
    EXPECT_TRUE(microphones.contains(QStringLiteral("Virtual_Microphone (Null Output, USB Audio Device)")));
    const QStringList looks = picture(HUDMenus::presets(hud.model(), [] {}), QStringLiteral("hud-menu-look-"));
    EXPECT_TRUE(looks.contains(QStringLiteral("Tutorial — default"))) << looks.join(u',').toStdString();
    const QStringList main =
        picture(HUDMenus::main(hud.model(), {.openSettings = [] {}, .recordGIF = [] {}, .reportIssue = [] {}}),
                QStringLiteral("hud-menu-main-"));
    EXPECT_TRUE(main.contains(QStringLiteral("Use my last camera at launch")));
    EXPECT_TRUE(main.contains(QStringLiteral("Report an Issue…")));

    // The GIF button makes way for the area selection; during a take it is off.
    gif->click();
    EXPECT_EQ(gifs, 1);
    EXPECT_FALSE(hud.isShown());
}

TEST_F(HUDPicturesTest, FailingChecksOfferAFixThatSaysWhatToDo) {
    probes->granted[PermissionKind::screen] = false;
    permissions.refresh();
    freeBytes = 1'000'000'000;
    recorder->options.cameraID = QStringLiteral("cam-1");
    devices.failing.insert(QStringLiteral("cam-1"));
    // Voice commands are on, but there is no microphone to hear.
    FakeCaptureDevices noMicrophones;
    settings->setText(VoiceCommands::enabledKey, QStringLiteral("true"));
    VoiceCommands voice({.devices = &noMicrophones,
                         .recognizer = PhraseRecognizer::system(VoiceCommands::phrases()),
                         .settings = settings,
                         .languageKnown = [] { return true; }});
    HUDController hud({.model = modelServices(), .voice = &voice});
    hud.show();
    HUDView& view = *hud.panel()->view();
    const auto status = [&view](Preflight::Item item) {
        for (const Preflight::Check& check : view.checks()->checks())
            if (check.item == item) return check.status;
        return Preflight::Status::ready;
    };
    EXPECT_EQ(status(Preflight::Item::screen), Preflight::Status::failing);
    EXPECT_EQ(status(Preflight::Item::camera), Preflight::Status::failing);
    EXPECT_EQ(status(Preflight::Item::disk), Preflight::Status::failing);
    EXPECT_EQ(status(Preflight::Item::microphone), Preflight::Status::notInUse);
    EXPECT_EQ(status(Preflight::Item::voice), Preflight::Status::failing);

    // A screen reader finds each check inside the row, a failing one as a button whose press fixes.
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(view.checks());
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("Pre-flight checks"));
    QHash<QString, QAccessibleInterface*> spoken;
    for (int i = 0; i < row->childCount(); ++i)
        if (QAccessibleInterface* check = row->child(i)) spoken.insert(check->text(QAccessible::Name), check);
    ASSERT_TRUE(spoken.contains(QStringLiteral("Microphone: not in use"))) << spoken.keys().join(u'|').toStdString();
    EXPECT_EQ(spoken.value(QStringLiteral("Microphone: not in use"))->role(), QAccessible::StaticText);
    QAccessibleInterface* camera = spoken.value(QStringLiteral("Camera: not allowed. Check again"));
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->role(), QAccessible::Button);
    camera->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(view.checks()->adviceText(), Preflight::advice(Preflight::Item::camera)) << "the press ran the fix";

    view.checks()->fix(Preflight::Item::voice);
    EXPECT_EQ(view.checks()->adviceText(), voice.problem().value_or(QString())) << "the fix says why it cannot listen";
    EXPECT_EQ(view.status().text, QStringLiteral("SCREEN ACCESS NEEDED"));

    view.checks()->fix(Preflight::Item::camera);
    letTheDialSettle();
    EXPECT_EQ(view.checks()->adviceText(), Preflight::advice(Preflight::Item::camera));
    view.checks()->fix(Preflight::Item::screen);
    EXPECT_EQ(view.checks()->adviceText(), Preflight::advice(Preflight::Item::screen));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The advice is read whole: it wraps in the room under the checks, inside the console.
    const VLabel* advice = view.findChild<VLabel*>(QStringLiteral("hud.advice"));
    ASSERT_TRUE(advice);
    ASSERT_TRUE(advice->isVisible());
    const QFontMetricsF metrics(advice->currentFont());
    ASSERT_GT(metrics.horizontalAdvance(advice->text()), advice->width()) << "an advice longer than one line";
    EXPECT_GE(advice->height(), advice->heightForWidth(advice->width()));
    EXPECT_LE(advice->geometry().bottom(), view.height() - 10) << "within the console's frame";
    for (const auto& [name, theme] : hudtest::reviewThemes())
        hudtest::savePicture(view, QStringLiteral("hud-preflight-failure-") + name, theme);

    // The camera opens on the next try: the check turns ready and the advice goes once all do.
    devices.failing.clear();
    view.checks()->fix(Preflight::Item::camera);
    EXPECT_EQ(status(Preflight::Item::camera), Preflight::Status::ready);
}

} // namespace
} // namespace vistrel
