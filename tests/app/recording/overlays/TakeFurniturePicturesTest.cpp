// Pictures of the take's furniture in dark and light themes for review, written under the build
// folder (overlay-screenshots): the countdown badge, the control bar recording, paused and
// saving, the pill with its notes, the camera bubble and the area selection with a rectangle
// dragged out.

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/recording/overlays/AreaSelectionView.h"
#include "Vistrel/recording/overlays/CameraBubbleView.h"
#include "Vistrel/recording/overlays/CountdownView.h"
#include "Vistrel/recording/hud/HUDButton.h"
#include "Vistrel/recording/hud/RecordingPill.h"
#include "Vistrel/recording/overlays/RecordingControlBar.h"
#include "Vistrel/recording/scripts/ControllerScriptRecorder.h"
#include "Vistrel/recording/scripts/ScriptRunner.h"

#include "Vistrel/platform/testing/FakeAccessibleTree.h"
#include "Vistrel/platform/testing/FakeApplicationLauncher.h"
#include "Vistrel/platform/testing/FakeHotKeyGrabber.h"
#include "Vistrel/platform/testing/FakeScreenGrabber.h"
#include "Vistrel/platform/testing/FakeSyntheticEvents.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/app/recording/FakeScreenSource.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "support/TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Phase = RecordingController::Phase;

const QDir kFolder(vistrel::testpaths::build(u"/overlay-screenshots"));

struct NamedTheme {
    QString name;
    ResolvedTheme theme;
};

std::vector<NamedTheme> themes() {
    auto make = [](AppTheme app, MonoStyle mono = MonoStyle::black) {
        ThemeOptions options;
        options.theme = app;
        options.monoStyle = mono;
        return ResolvedTheme(options, false);
    };
    return {{"midnight", make(AppTheme::midnight)},
            {"glass", make(AppTheme::glass)},
            {"retro", make(AppTheme::retro)},
            {"mono-white", make(AppTheme::mono, MonoStyle::white)}};
}

// A made-up desktop to show the panels over: a window on a wallpaper.
QImage desktop(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient wallpaper(0, 0, size.width(), size.height());
    wallpaper.setColorAt(0, QColor(64, 92, 140));
    wallpaper.setColorAt(1, QColor(150, 110, 160));
    painter.fillRect(image.rect(), wallpaper);
    const QRect window(size.width() / 8, size.height() / 6, size.width() * 3 / 4, size.height() * 2 / 3);
    painter.fillRect(window, QColor(246, 246, 248));
    painter.fillRect(QRect(window.topLeft(), QSize(window.width(), 28)), QColor(220, 222, 228));
    painter.setPen(QColor(60, 60, 70));
    for (int line = 0; line < 8; ++line)
        painter.fillRect(
            QRect(window.left() + 24, window.top() + 52 + line * 26, window.width() / 2 - line * 12, 10),
            QColor(200, 204, 214));
    return image;
}

// A stand-in camera picture: a person-like shape on a room.
QImage cameraPicture() {
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient room(0, 0, 0, 480);
    room.setColorAt(0, QColor(90, 110, 130));
    room.setColorAt(1, QColor(50, 60, 70));
    painter.fillRect(image.rect(), room);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 70, 120));
    painter.drawEllipse(QRectF(190, 300, 260, 260));
    painter.setBrush(QColor(230, 180, 150));
    painter.drawEllipse(QRectF(250, 120, 140, 170));
    painter.setBrush(QColor(90, 60, 40));
    painter.drawChord(QRectF(245, 110, 150, 110), 0, 180 * 16);
    return image;
}

void save(const QImage& image, const QString& name) {
    QDir().mkpath(kFolder.path());
    EXPECT_TRUE(image.save(kFolder.filePath(name + QStringLiteral(".png")))) << name.toStdString();
}

// The widget drawn over the desktop at twice the pixel density.
QImage onDesktop(QWidget& widget, int margin = 30) {
    const QSize size = widget.size() + QSize(2 * margin, 2 * margin);
    QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    QPainter painter(&image);
    painter.drawImage(QRect(QPoint(0, 0), size), desktop(size * 2));
    painter.end();
    widget.render(&image, QPoint(margin, margin), {}, QWidget::DrawChildren);
    return image;
}

bool waitUntil(const std::function<bool()>& done, int milliseconds = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

TEST(TakeFurniturePicturesTest, CountdownAndCameraBubble) {
    for (const NamedTheme& named : themes()) {
        QWidget countdown;
        countdown.setAttribute(Qt::WA_TranslucentBackground);
        countdown.resize(220, 220);
        ThemeContext::fix(&countdown, named.theme);
        countdown.setAutoFillBackground(false);
        auto* layout = new QVBoxLayout(&countdown);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new CountdownView(3));
        save(onDesktop(countdown), QStringLiteral("countdown-") + named.name);
    }
    QImage bubble(QSize(240, 240) * 2, QImage::Format_ARGB32_Premultiplied);
    bubble.setDevicePixelRatio(2);
    QPainter painter(&bubble);
    painter.drawImage(QRect(0, 0, 240, 240), desktop(QSize(480, 480)));
    CameraBubbleView::paint(painter, QRectF(30, 30, 180, 180), cameraPicture());
    painter.end();
    save(bubble, QStringLiteral("camera-bubble"));
}

TEST(TakeFurniturePicturesTest, AreaSelection) {
    for (const NamedTheme& named : themes()) {
        if (named.name != u"midnight") continue; // the layer does not follow the theme
        const QSize size(960, 600);
        AreaSelectionView hint([](std::optional<QRectF>) {}, desktop(size));
        hint.resize(size);
        save(onDesktop(hint, 0), QStringLiteral("area-hint"));

        AreaSelectionView view([](std::optional<QRectF>) {}, desktop(size));
        view.resize(size);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(220, 150), QPointF(220, 150), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(740, 470), QPointF(740, 470), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &move);
        save(onDesktop(view, 0), QStringLiteral("area-selection"));
    }
}

class ControlBarPicturesTest : public storetest::StoreTest {};

TEST_F(ControlBarPicturesTest, RecordingPausedAndSaving) {
    RecordingController::Environment env;
    env.makeScreenSource = [](const CaptureTarget&, RecordingWriter& writer, RecordingClock& clock) {
        return std::make_unique<test::FakeScreenSource>(test::FakeScreenSource::Script{}, writer, clock);
    };
    env.freeDiskSpace = [] { return std::nullopt; };
    env.tickInterval = std::chrono::milliseconds(50);
    RecordingController recorder(std::move(env));
    recorder.countdownSeconds = 0;
    recorder.options.codec = RecordingWriter::VideoCodec::h264;
    recorder.options.frameRate = 30;
    recorder.options.systemAudio = false;
    recorder.start();
    ASSERT_TRUE(
        waitUntil([&] { return recorder.state().phase == Phase::recording && recorder.elapsed() > 1.0; }));

    std::vector<std::unique_ptr<QWidget>> bars;
    for (const NamedTheme& named : themes()) {
        auto bar = std::make_unique<QWidget>();
        bar->setAttribute(Qt::WA_TranslucentBackground);
        bar->resize(RecordingControlBar::kSize);
        ThemeContext::fix(bar.get(), named.theme);
        bar->setAutoFillBackground(false);
        auto* layout = new QVBoxLayout(bar.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new RecordingControlBarView(
            recorder, [](HotKeys::Action) { return QStringLiteral("—"); }, nullptr, bar.get()));
        bars.push_back(std::move(bar));
    }
    auto shoot = [&](const QString& state) {
        for (std::size_t i = 0; i < bars.size(); ++i)
            save(onDesktop(*bars[i], 20), QStringLiteral("control-bar-%1-%2").arg(state, themes()[i].name));
    };
    shoot(QStringLiteral("recording"));
    recorder.pause();
    shoot(QStringLiteral("paused"));
    recorder.resume();
    recorder.stop(StopMethod::appWindow);
    shoot(QStringLiteral("saving"));
    ASSERT_TRUE(waitUntil([&] { return recorder.state().phase == Phase::idle; }));
}

// A take whose screen delivers 15 of the 60 frames a second it asks for: the bar says so in
// words while it runs, and so does the notice after the take.
TEST_F(ControlBarPicturesTest, TheBarAndTheFinishedTakeSayWhenTheTakeCannotKeepUp) {
    RecordingController::Environment env;
    env.makeScreenSource = [](const CaptureTarget&, RecordingWriter& writer, RecordingClock& clock) {
        test::FakeScreenSource::Script slow;
        slow.framesPerSecond = 15;
        return std::make_unique<test::FakeScreenSource>(slow, writer, clock);
    };
    env.freeDiskSpace = [] { return std::nullopt; };
    env.tickInterval = std::chrono::milliseconds(50);
    QStringList notices;
    env.showNotice = [&notices](const QString& text) { notices << text; };
    RecordingController recorder(std::move(env));
    recorder.countdownSeconds = 0;
    recorder.options.codec = RecordingWriter::VideoCodec::hevc;
    recorder.options.frameRate = 60;
    recorder.options.systemAudio = false;

    auto bar = std::make_unique<QWidget>();
    bar->setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(bar.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The tooltips name the application's hot keys in Linux words.
    HotKeys hotKeys(std::make_shared<InMemorySettingsSuite>(), std::make_shared<FakeHotKeyGrabber>());
    auto* view = new RecordingControlBarView(
        recorder, [&hotKeys](HotKeys::Action action) { return hotKeys.label(action); }, nullptr, bar.get());
    layout->addWidget(view);
    EXPECT_EQ(view->pauseButton()->toolTip(), "Pause (Ctrl+Alt+Super+P)");
    EXPECT_EQ(view->stopButton()->toolTip(), "Stop and edit (Ctrl+Alt+Super+R)");
    EXPECT_FALSE(view->showsNotes());
    EXPECT_EQ(view->heightFor(RecordingControlBar::kSize.width()), RecordingControlBarView::kHeight);

    recorder.start();
    ASSERT_TRUE(waitUntil([&] { return recorder.keepUpWarning().has_value(); }));
    const QString warning = *recorder.keepUpWarning();
    EXPECT_TRUE(warning.startsWith("Vistrel couldn't keep up: ")) << warning.toStdString();
    EXPECT_TRUE(warning.endsWith("% of frames were dropped. Try 30 fps or H.264.")) << warning.toStdString();
    EXPECT_TRUE(view->showsNotes());
    EXPECT_EQ(view->warningText(), warning);
    EXPECT_FALSE(view->stopScriptButton()->isVisibleTo(view)) << "no script drives this take";
    const int tall = view->heightFor(RecordingControlBar::kWidthWithNotes);
    EXPECT_GT(tall, RecordingControlBarView::kHeight + 20) << "the warning has room below the controls";

    for (const NamedTheme& named : themes()) {
        ThemeContext::fix(bar.get(), named.theme);
        bar->resize(RecordingControlBar::kWidthWithNotes, tall);
        save(onDesktop(*bar, 20), QStringLiteral("control-bar-keep-up-warning-%1").arg(named.name));
    }

    recorder.stop(StopMethod::appWindow);
    ASSERT_TRUE(waitUntil([&] { return recorder.state().phase == Phase::idle; }));
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_TRUE(notices.last().contains("Vistrel couldn't keep up: ")) << notices.join("\n").toStdString();
}

// The pill, which runs takes by default, says what the classic bar says below its row: that the
// take cannot keep up, and which script drives it, with STOP SCRIPT, which stops the script and
// discards its take.
TEST_F(ControlBarPicturesTest, ThePillSaysWhenTheTakeCannotKeepUpAndStopsTheScriptThatDrivesIt) {
    RecordingController::Environment env;
    env.makeScreenSource = [](const CaptureTarget&, RecordingWriter& writer, RecordingClock& clock) {
        test::FakeScreenSource::Script slow;
        slow.framesPerSecond = 15;
        return std::make_unique<test::FakeScreenSource>(slow, writer, clock);
    };
    env.freeDiskSpace = [] { return std::nullopt; };
    env.tickInterval = std::chrono::milliseconds(50);
    RecordingController recorder(std::move(env));
    recorder.options.codec = RecordingWriter::VideoCodec::hevc;
    recorder.options.frameRate = 60;
    recorder.options.systemAudio = false;
    FakeScreenGrabber grabber;
    grabber.connected = {{7, QStringLiteral("HDMI-1"), QRect(0, 0, 1920, 1080), true}};
    ControllerScriptRecorder scriptRecorder(recorder, grabber, nullptr);
    FakeApplicationLauncher launcher;
    FakeSyntheticEvents events;
    FakeAccessibleTree tree;
    QStringList notices;
    ScriptRunner scripts({&scriptRecorder, &launcher, &events, &tree,
                          [&notices](const QString& text) { notices << text; }});
    RecordingScript script;
    script.name = QStringLiteral("Billing tour");
    script.padding = 0;
    script.steps = {RecordingScript::Step::wait(60)};

    RecordingPill pill(recorder, [](HotKeys::Action) { return QStringLiteral("—"); }, &scripts);
    pill.setAttribute(Qt::WA_TranslucentBackground); // as in its panel
    QSignalSpy grew(&pill, &RecordingPill::notesChanged);
    EXPECT_FALSE(pill.showsNotes());
    EXPECT_EQ(pill.height(), RecordingPill::kSize.height());
    scripts.run(script);
    ASSERT_TRUE(waitUntil([&] { return recorder.keepUpWarning().has_value() && scripts.running().has_value(); }));
    EXPECT_TRUE(pill.showsNotes());
    EXPECT_TRUE(pill.warningText().startsWith("Vistrel couldn't keep up: ")) << pill.warningText().toStdString();
    ASSERT_TRUE(pill.stopScriptButton()->isVisibleTo(&pill));
    EXPECT_EQ(pill.stopScriptButton()->accessibleName(), QStringLiteral("Stop script"));
    EXPECT_GT(pill.height(), RecordingPill::kSize.height() + 40) << "room for the warning and the script";
    EXPECT_EQ(pill.width(), RecordingPill::kSize.width());
    EXPECT_GE(grew.size(), 1) << "the panel follows the pill's height";
    for (const NamedTheme& named : themes()) {
        ThemeContext::fix(&pill, named.theme);
        QCoreApplication::processEvents();
        save(onDesktop(pill, 20), QStringLiteral("pill-keep-up-warning-script-%1").arg(named.name));
    }

    pill.stopScriptButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !scripts.isBusy() && recorder.state().phase == Phase::idle; }));
    EXPECT_FALSE(recorder.package()) << "the script's take is discarded";
    EXPECT_EQ(notices, QStringList{QStringLiteral("Script “Billing tour” stopped: The script was stopped.")});
}

} // namespace
} // namespace vistrel
