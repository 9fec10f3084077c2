// The recorder's state machine with made-up screens, devices, input and windows: the start gate's
// refusals, a take from start to a saved project, the stop sequence's log and input log, the
// failure paths that must still end at idle, and pausing on system events.

#include "Vistrel/platform/testing/FakeCaptureDevices.h"
#include "Vistrel/platform/testing/FakeInputEventSource.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/recording/overlays/TakeFurniture.h"
#include "Vistrel/capture/TakeLog.h"
#include "VistrelCore/project/ProjectStore.h"

#include "tests/app/recording/FakeScreenSource.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "Vistrel/support/DateTimeText.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Phase = RecordingController::Phase;

class FakeTakeWindows final : public TakeWindows {
public:
    QStringList calls;
    bool hidden = false;
    void hideForTake() override {
        calls << QStringLiteral("hide");
        hidden = true;
    }
    void restoreToFront() override {
        calls << QStringLiteral("front");
        hidden = false;
    }
    void restoreBehind() override {
        calls << QStringLiteral("behind");
        hidden = false;
    }
    bool hasHiddenWindows() const override { return hidden; }
    int putAway = 0;
    void putAwayForCapture() override { ++putAway; }
};

// The take's furniture as calls written down; `hasTray` says whether the desktop holds the
// status item.
class LoggedTakeFurniture final : public TakeFurniture {
public:
    QStringList calls;
    bool hasTray = true;

    void showCountdown(int, std::optional<std::uint32_t>) override {}
    void hideCountdown() override {}
    void showForTake(RecordingController&, std::shared_ptr<CameraPreviewFeed>, std::optional<std::uint32_t>) override {
        calls << QStringLiteral("showForTake");
    }
    bool showOffScreen(RecordingController&, std::optional<std::uint32_t>) override {
        calls << QStringLiteral("showOffScreen");
        return !hasTray;
    }
    void hideCamera() override {}
    void removeStatusItem() override {}
    void hideControlBar() override {}
};

bool waitUntil(const std::function<bool()>& done, int milliseconds = 15000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void runFor(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

class RecordingControllerTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        devices.microphones = {{QStringLiteral("mic-1"), QStringLiteral("Desk Mic")}};
        devices.defaultMicrophone = devices.microphones.front();
    }

    RecordingController& make() {
        RecordingController::Environment env;
        env.makeScreenSource = [this](const CaptureTarget&, RecordingWriter& writer, RecordingClock& clock) {
            auto source = std::make_unique<test::FakeScreenSource>(script, writer, clock);
            screen = source.get();
            return source;
        };
        env.devices = &devices;
        env.makeInputSource = [this] {
            auto source = std::make_unique<FakeInputEventSource>();
            source->setPointer(QPointF(160, 120));
            source->coverage = inputCoverage;
            source->notice = inputNotice;
            input = source.get();
            return source;
        };
        env.isGranted = [this](PermissionKind kind) { return !denied.contains(kind); };
        env.freeDiskSpace = [this] { return freeBytes; };
        env.windows = &windows;
        env.furniture = &furniture;
        env.ownWindowsKeptOut = ownWindowsKeptOut;
        env.systemEvents = &systemEvents;
        env.hotKeyLabels = [] { return QStringList{QStringLiteral("⌃⌥⌘R"), QStringLiteral("⌃⌥F5")}; };
        env.showNotice = [this](const QString& text) {
            notices << text;
            banner = text;
        };
        env.withdrawNotice = [this](const QString& text) {
            withdrawn << text;
            if (banner == text) banner.reset();
        };
        env.saveOptions = [this](const CaptureOptions&, int) { ++savedOptions; };
        env.appVersion = QStringLiteral("1.0");
        env.takeFigures = [this](const QByteArray& json) { figures << json; };
        if (now) env.now = [moment = *now] { return moment; };
        env.countdownStep = std::chrono::milliseconds(40);
        env.flushInterval = flushInterval;
        env.writerOptions.videoQueueCapacity = videoQueueCapacity;
        env.writerOptions.beforeOpening = beforeWriterOpens;
        controller = std::make_unique<RecordingController>(std::move(env));
        controller->countdownSeconds = 0;
        controller->options.codec = RecordingWriter::VideoCodec::h264;
        controller->options.frameRate = 30;
        controller->options.systemAudio = false;
        controller->options.microphoneID.reset();
        controller->onFinished = [this](const ProjectPackage& package) { finished << package.url; };
        QObject::connect(controller.get(), &TakeActivity::takeFinished,
                         [this](const QString& packagePath) { announced << packagePath; });
        QObject::connect(controller.get(), &TakeActivity::takeHadProblems,
                         [this](const QString& packagePath, const QString& text) { problems << packagePath + u'|' + text; });
        return *controller;
    }

    // Starts and waits until frames arrive on the take's clock.
    void startRecording() {
        controller->start();
        ASSERT_TRUE(waitUntil([&] { return controller->state().phase == Phase::recording; }));
        ASSERT_TRUE(waitUntil([&] { return screen->framesReceived() > 2; }));
    }

    void stopAndWait(StopMethod via) {
        QFuture<void> rest = controller->stop(via);
        ASSERT_TRUE(waitUntil([&] { return rest.isFinished(); }, 60000));
        EXPECT_EQ(controller->state().phase, Phase::idle);
    }

    QStringList packages() const {
        QStringList names;
        for (const ProjectPackage& package : ProjectStore::listProjectsOrEmpty(projectsFolder()))
            names << QFileInfo(package.url).fileName();
        return names;
    }

    test::FakeScreenSource::Script script;
    test::FakeScreenSource* screen = nullptr;
    FakeInputEventSource* input = nullptr;
    InputEventSource::Coverage inputCoverage = InputEventSource::Coverage::mouseAndKeyboard;
    QString inputNotice;
    FakeCaptureDevices devices;
    FakeTakeWindows windows;
    LoggedTakeFurniture furniture;
    bool ownWindowsKeptOut = true;
    SystemEvents systemEvents;
    QSet<PermissionKind> denied;
    std::optional<qint64> freeBytes;
    QStringList notices;
    QStringList withdrawn;
    // The one notice the application shows, as each notice replaces the one before.
    std::optional<QString> banner;
    QStringList finished;
    // What the application state hears of finished takes, and of their problems ("<package>|<text>").
    QStringList announced;
    QStringList problems;
    // The performance figures of each take, for the diagnostics.
    QList<QByteArray> figures;
    int savedOptions = 0;
    // Roomy, so a slow test machine drops no frame; the live writer's own is 8.
    int videoQueueCapacity = 120;
    // Runs on the screen writer's thread as its encoder opens.
    std::function<void()> beforeWriterOpens;
    // How often a take appends to its input journal.
    std::chrono::milliseconds flushInterval{5000};
    // The clock takes are named by; none: the real one.
    std::optional<QDateTime> now;
    std::unique_ptr<RecordingController> controller;
};

TEST_F(RecordingControllerTest, TheStartGateRefusesWithoutPermissionSpaceOrTarget) {
    struct Case {
        const char* name;
        QSet<PermissionKind> denied;
        std::optional<qint64> freeBytes;
        std::optional<QString> configureError;
        bool refusedByDesktop;
        bool starts;
        std::optional<QString> error;
        bool needsPermission;
    };
    const QString noStream = QStringLiteral("The desktop's screen recording portal gave no stream.");
    const Case cases[] = {
        {"no screen permission", {PermissionKind::screen}, std::nullopt, std::nullopt, false, false, std::nullopt, true},
        {"2 GiB less a byte", {}, 2'147'483'647, std::nullopt, false, false,
         QStringLiteral("Not enough free disk space to record (2.1 GB left). Free up at least 2 GB and try again."), false},
        {"exactly 2 GiB", {}, 2'147'483'648, std::nullopt, false, true, std::nullopt, false},
        {"free space unknown", {}, std::nullopt, std::nullopt, false, true, std::nullopt, false},
        {"the window has closed", {}, std::nullopt, QStringLiteral("The window you picked has closed."), false, false,
         QStringLiteral("The window you picked has closed."), false},
        {"the desktop gave no stream", {}, std::nullopt, noStream, true, false, noStream, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        denied = c.denied;
        freeBytes = c.freeBytes;
        script.configureError = c.configureError;
        script.refusedByDesktop = c.refusedByDesktop;
        notices.clear();
        windows.calls.clear();
        RecordingController& recorder = make();
        recorder.countdownSeconds = 3;
        recorder.start();
        EXPECT_EQ(recorder.state().phase, c.starts ? Phase::countdown : Phase::idle);
        EXPECT_EQ(recorder.lastError(), c.error);
        EXPECT_EQ(recorder.needsScreenPermission(), c.needsPermission);
        // Only the desktop's refusal marks the screen itself as unavailable.
        EXPECT_EQ(recorder.screenRefused(), c.refusedByDesktop);
        if (c.error) {
            EXPECT_EQ(notices, QStringList{*c.error});
        }
        if (c.starts) {
            EXPECT_EQ(recorder.state().secondsLeft, 3);
            EXPECT_EQ(windows.calls, QStringList{QStringLiteral("hide")});
            EXPECT_EQ(packages().size(), 1);
            // A second start while counting down changes nothing.
            recorder.start();
            EXPECT_EQ(packages().size(), 1);
            QFuture<void> rest = recorder.discard();
            ASSERT_TRUE(waitUntil([&] { return rest.isFinished(); }));
            EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("hide"), QStringLiteral("front")}));
        } else if (c.error) {
            EXPECT_EQ(windows.calls, QStringList{QStringLiteral("front")});
        }
        EXPECT_EQ(recorder.state().phase, Phase::idle);
        EXPECT_TRUE(packages().isEmpty()) << "a refused or cancelled take leaves no package";
    }
}

TEST_F(RecordingControllerTest, TheDesktopsRefusalOfTheScreenHoldsUntilATakesScreenStarts) {
    script.configureError = QStringLiteral("The desktop's screen recording portal gave no stream.");
    script.refusedByDesktop = true;
    RecordingController& recorder = make();
    recorder.start();
    ASSERT_EQ(recorder.state().phase, Phase::idle);
    EXPECT_TRUE(recorder.screenRefused());
    script.configureError.reset();
    script.refusedByDesktop = false;
    startRecording();
    EXPECT_FALSE(recorder.screenRefused());
    stopAndWait(StopMethod::menuBar);
}

TEST_F(RecordingControllerTest, OptionsAreSavedOnlyForTakesWithoutALimit) {
    RecordingController& recorder = make();
    recorder.countdownSeconds = 3;
    recorder.takeLimit = 30;
    recorder.start();
    EXPECT_EQ(savedOptions, 0);
    recorder.cancelCountdown();
    ASSERT_TRUE(waitUntil([&] { return recorder.state().phase == Phase::idle; }));
    recorder.takeLimit.reset();
    recorder.start();
    EXPECT_EQ(savedOptions, 1);
    // The countdown counts down to capture.
    ASSERT_TRUE(waitUntil([&] { return recorder.state().phase == Phase::recording; }));
    stopAndWait(StopMethod::menuBar);
}

TEST_F(RecordingControllerTest, ADesktopThatHidesPressesIsNamedOnceAndTakesStillRecord) {
    inputCoverage = InputEventSource::Coverage::unavailable;
    inputNotice = QStringLiteral("Clicks and keys aren't recorded on this desktop.");
    make();
    for (int take = 0; take < 2; ++take) {
        startRecording();
        runFor(200);
        stopAndWait(StopMethod::menuBar);
    }
    EXPECT_EQ(finished.size(), 2);
    EXPECT_EQ(notices.count(inputNotice), 1) << notices.join(u'|').toStdString();
}

// Where the grabber cannot leave our windows out, a display take puts away the panel it may have
// been started from, keeps the bar, the camera preview and the notes off the screen (the tray
// holds the take), and says so once.
TEST_F(RecordingControllerTest, ADesktopThatRecordsOurWindowsKeepsThemOffScreenAndSaysSoOnce) {
    const struct {
        const char* name;
        bool keptOut;
        bool hasTray;
        QStringList calls;
        int notesShown;
        qsizetype notices;
        int putAway;
    } cases[] = {
        {"our windows left out", true, true, {"showForTake", "showForTake"}, 2, 0, 0},
        {"our windows recorded, a tray", false, true, {"showOffScreen", "showOffScreen"}, 0, 1, 2},
        {"our windows recorded, no tray", false, false, {"showOffScreen", "showOffScreen"}, 0, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ownWindowsKeptOut = c.keptOut;
        furniture.calls.clear();
        furniture.hasTray = c.hasTray;
        notices.clear();
        windows.putAway = 0;
        make();
        int notesShown = 0;
        controller->takeHooks.captured = [&] { ++notesShown; };
        for (int take = 0; take < 2; ++take) {
            startRecording();
            ASSERT_TRUE(waitUntil([&] { return furniture.calls.size() == take + 1; }));
            stopAndWait(StopMethod::menuBar);
        }
        EXPECT_EQ(furniture.calls, c.calls);
        EXPECT_EQ(notesShown, c.notesShown);
        EXPECT_EQ(windows.putAway, c.putAway);
        const QString said = c.hasTray ? QStringLiteral("stay hidden while you record. Stop from Vistrel's icon")
                                       : QStringLiteral("The control bar stays on screen and will be in the video");
        EXPECT_EQ(notices.filter(said).size(), c.notices) << notices.join(u'|').toStdString();
        controller.reset();
    }
}

// A desktop that hides the presses and records our windows says both as the take starts; the
// banner, which shows one text, shows both after the take, and the take's Heads up names what it lacks.
TEST_F(RecordingControllerTest, EveryNoticeOfATakeStaysInTheBanner) {
    inputCoverage = InputEventSource::Coverage::unavailable;
    inputNotice = QStringLiteral("Clicks and keys aren't recorded on this desktop.");
    ownWindowsKeptOut = false;
    furniture.hasTray = true;
    make();
    startRecording();
    ASSERT_TRUE(waitUntil([&] { return furniture.calls.size() == 1; }));
    stopAndWait(StopMethod::menuBar);
    ASSERT_TRUE(banner.has_value());
    EXPECT_TRUE(banner->contains(inputNotice)) << banner->toStdString();
    EXPECT_TRUE(banner->contains(QStringLiteral("This desktop records Vistrel's own windows too"))) << banner->toStdString();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.front().endsWith(u'|' + inputNotice)) << problems.front().toStdString();
    // The next take starts with a clean banner.
    startRecording();
    EXPECT_FALSE(banner.has_value()) << banner->toStdString();
    stopAndWait(StopMethod::menuBar);
}

// Takes are named by the minute they start in; two in one minute do not share a name.
TEST_F(RecordingControllerTest, TwoTakesInOneMinuteGetNamesOfTheirOwn) {
    now = QDateTime(QDate(2026, 12, 30), QTime(12, 41, 5));
    RecordingController& recorder = make();
    Q_UNUSED(recorder);
    for (int take = 0; take < 2; ++take) {
        startRecording();
        runFor(200);
        stopAndWait(StopMethod::hotkey);
    }
    ASSERT_EQ(finished.size(), 2);
    const QString name = QStringLiteral("Recording ") + dateTimeText(*now, QStringLiteral("yMMddjmm"));
    EXPECT_EQ(ProjectPackage(finished[0]).load().name, name);
    EXPECT_EQ(ProjectPackage(finished[1]).load().name, name + QStringLiteral(" 2"));
}

TEST_F(RecordingControllerTest, AStoppedTakeIsSavedWithItsLogAndInputWithoutHotKeys) {
    RecordingController& recorder = make();
    recorder.options.microphoneID = QStringLiteral("mic-1");
    startRecording();
    runFor(300);
    const double host = RecordingClock::hostTime();
    input->callbacks.buttonPressed({host, QPointF(160, 120), MouseButton::left, 1});
    input->callbacks.keyPressed({host + 0.01, 'a', {}});
    input->callbacks.keyPressed({host + 0.02, 's', {.control = true}});
    input->callbacks.keyPressed({host + 0.03, 'r', {.control = true, .alt = true, .super = true}});
    runFor(900);
    stopAndWait(StopMethod::hotkey);

    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(announced, finished);
    const ProjectPackage package(finished.front());
    const Project project = package.load();
    EXPECT_EQ(project.state, RecordingState::ready);
    EXPECT_EQ(project.capture.pixelWidth, 320);
    EXPECT_EQ(project.capture.targetDescription, QStringLiteral("Display 320×240"));
    EXPECT_NEAR(project.sourceDuration, 1.2, 0.3);
    EXPECT_FALSE(project.media.microphone) << "the microphone never delivered sound";

    const InputLog log = package.readInputLog(project);
    ASSERT_EQ(log.clicks.size(), 1u);
    EXPECT_NEAR(log.clicks.front().x, 0.5, 0.01);
    QStringList shortcuts;
    for (const KeyEvent& key : log.keys) shortcuts << key.shortcut.value_or(QStringLiteral("typing"));
    EXPECT_EQ(shortcuts, (QStringList{QStringLiteral("typing"), QStringLiteral("⌃S")})) << "the stop hot key is left out";

    const QStringList lines = readLines(package.fileURL(TakeLog::fileName));
    ASSERT_GE(lines.size(), 9);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Vistrel 1.0 recording log, "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" +0000")));
    EXPECT_EQ(lines[1], QStringLiteral("target: Display 320×240 320x240 @30fps systemAudio=false"));
    EXPECT_EQ(lines[2], QStringLiteral("microphone permission: granted, device id: mic-1"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("screen frames received: "))) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("screen.mov: status=2 started=true"))) << lines[4].toStdString();
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("input: "))) << lines[5].toStdString();
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("microphone 'Desk Mic'"))) << lines[6].toStdString();
    EXPECT_EQ(lines[7], QStringLiteral("stopped via: hotkey"));
    EXPECT_TRUE(lines[8].startsWith(QStringLiteral("preset: "))) << lines[8].toStdString();

    EXPECT_EQ(sharedSettingsSuite()->text(QStringLiteral("lastRecordedProject")), package.url);
    const QString noSound = QStringLiteral("Recorded without narration. No sound arrived from “Desk Mic”. Check the "
                                           "input in the sound settings, or pick another microphone.");
    EXPECT_EQ(notices, QStringList{noSound});
    // The Studio that opens on the take says so in its "Heads up" alert.
    EXPECT_EQ(problems, QStringList{package.url + u'|' + noSound});
    EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("hide"), QStringLiteral("behind")}));

    ASSERT_EQ(figures.size(), 1);
    const QJsonObject take = QJsonDocument::fromJson(figures.front()).object();
    EXPECT_EQ(take[u"kind"].toString(), QStringLiteral("take"));
    EXPECT_EQ(take[u"target"].toString(), QStringLiteral("display"));
    EXPECT_EQ(take[u"frameRate"].toInt(), 30);
    EXPECT_NEAR(take[u"recordedSeconds"].toDouble(), project.sourceDuration, 0.2);
    EXPECT_GE(take[u"wallSeconds"].toDouble(), take[u"recordedSeconds"].toDouble() - 0.1);
    EXPECT_GT(take[u"screen"].toObject()[u"videoWritten"].toInt(), 0);
    EXPECT_TRUE(take[u"microphone"].isObject());
    EXPECT_GT(take[u"processorSeconds"].toDouble(), 0);
    EXPECT_GT(take[u"peakMemoryMegabytes"].toDouble(), 0);
    EXPECT_FALSE(figures.front().contains(package.url.toUtf8())) << "the figures name no file";
    EXPECT_FALSE(recorder.package()) << "the take's objects are released";
}

// The journal's appends fail all take long (a folder stands where it goes): the user is told once,
// the take's log names the reason, and the finished input log still holds everything.
TEST_F(RecordingControllerTest, AJournalThatCannotBeWrittenIsToldOnceAndTheTakeKeepsItsInput) {
    flushInterval = std::chrono::milliseconds(50);
    RecordingController& recorder = make();
    recorder.start();
    ASSERT_TRUE(recorder.package()) << "prepared as the take starts";
    const ProjectPackage package = *recorder.package();
    ASSERT_TRUE(QDir().mkdir(package.inputLogJournalFile(package.load())));
    ASSERT_TRUE(waitUntil([&] { return recorder.state().phase == Phase::recording; }));
    ASSERT_TRUE(waitUntil([&] { return screen->framesReceived() > 2; }));
    input->callbacks.buttonPressed({RecordingClock::hostTime(), QPointF(160, 120), MouseButton::left, 1});
    const QString told = QStringLiteral("Clicks and keys couldn't be saved during the take (Is a directory). They're "
                                        "kept and saved when you stop.");
    ASSERT_TRUE(waitUntil([&] { return notices.contains(told); })) << notices.join(u'\n').toStdString();
    runFor(300);
    stopAndWait(StopMethod::hotkey);

    EXPECT_EQ(notices.count(told), 1) << "once a take, however many appends fail";
    const Project project = package.load();
    EXPECT_EQ(project.state, RecordingState::ready);
    EXPECT_EQ(package.readInputLog(project).clicks.size(), 1u);
    EXPECT_TRUE(readLines(package.fileURL(TakeLog::fileName)).contains(QStringLiteral("input journal: Is a directory")));
}

TEST_F(RecordingControllerTest, WithoutACountdownTheScreenStartsOnlyOnceTheEncoderIsOpen) {
    // x264 starting its threads on a busy machine: frames grabbed meanwhile would queue behind it
    // and the first ones drop.
    beforeWriterOpens = [] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); };
    videoQueueCapacity = RecordingWriter::Options{}.videoQueueCapacity;
    make();
    startRecording();
    EXPECT_TRUE(screen->writerOpenAtStart());
    runFor(300);
    stopAndWait(StopMethod::menuBar);

    ASSERT_EQ(finished.size(), 1);
    const QStringList lines = readLines(ProjectPackage(finished.front()).fileURL(TakeLog::fileName));
    ASSERT_GE(lines.size(), 5);
    EXPECT_TRUE(lines[4].contains(QStringLiteral(" videoDropped=0 "))) << lines[4].toStdString();
}

TEST_F(RecordingControllerTest, AFinishThatFailsStillEndsAtIdleAndTheNextTakeStarts) {
    script.framesPerSecond = 0;
    RecordingController& recorder = make();
    recorder.start();
    ASSERT_TRUE(waitUntil([&] { return recorder.state().phase == Phase::recording; }));
    const QString folder = recorder.package()->url;
    stopAndWait(StopMethod::menuBar);

    ASSERT_TRUE(recorder.lastError());
    EXPECT_TRUE(recorder.lastError()->startsWith(QStringLiteral("Couldn't save the recording: "))) << recorder.lastError()->toStdString();
    EXPECT_TRUE(recorder.lastError()->endsWith(QStringLiteral(" The files are kept in ") + QFileInfo(folder).fileName() + "."));
    EXPECT_EQ(notices.value(0), *recorder.lastError());
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(announced.isEmpty()) << "a take that could not be saved is not announced";
    EXPECT_TRUE(QFileInfo(ProjectPackage(folder).fileURL("recording-log.txt")).isFile()) << "the files stay";
    EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("hide"), QStringLiteral("front")}));

    script.framesPerSecond = 30;
    startRecording();
    runFor(500);
    stopAndWait(StopMethod::menuBar);
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(announced, finished);
}

TEST_F(RecordingControllerTest, ACaptureFailureStopsAndSavesTheTake) {
    RecordingController& recorder = make();
    startRecording();
    runFor(600);
    screen->fail(QStringLiteral("The display you picked isn't connected any more."));
    ASSERT_TRUE(waitUntil([&] { return recorder.state().phase == Phase::finishing; }));
    ASSERT_TRUE(waitUntil([&] { return recorder.state().phase == Phase::idle && !notices.isEmpty(); }, 60000));
    const QString message = QStringLiteral("Recording stopped: The display you picked isn't connected any more.");
    EXPECT_EQ(recorder.lastError(), message);
    EXPECT_EQ(notices, QStringList{message});
    ASSERT_EQ(finished.size(), 1);
    const QStringList log = readLines(ProjectPackage(finished.front()).fileURL("recording-log.txt"));
    EXPECT_TRUE(log.contains("stopped via: remote"));
    EXPECT_TRUE(log.contains("screen failed during the take: The display you picked isn't connected any more."));

    // The next take takes the stale sentence out of the banner, once.
    EXPECT_TRUE(withdrawn.isEmpty());
    startRecording();
    EXPECT_EQ(withdrawn, QStringList{message});
    runFor(300);
    stopAndWait(StopMethod::menuBar);
    startRecording();
    EXPECT_EQ(withdrawn, QStringList{message}) << "a clean take leaves the banner to others";
    stopAndWait(StopMethod::menuBar);
}

// The system sound lost while the picture goes on: said at once and in the log, the take going on.
TEST_F(RecordingControllerTest, ALostSystemSoundIsToldAtOnceAndTheTakeGoesOn) {
    RecordingController& recorder = make();
    startRecording();
    runFor(300);
    const QString lost = QStringLiteral("The system sound stopped during the recording: Connection terminated.");
    emit screen->soundLost(lost);
    ASSERT_TRUE(waitUntil([&] { return !notices.isEmpty(); }));
    EXPECT_EQ(notices, QStringList{lost});
    EXPECT_EQ(recorder.state().phase, Phase::recording);
    runFor(300);
    stopAndWait(StopMethod::menuBar);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_TRUE(readLines(ProjectPackage(finished.front()).fileURL("recording-log.txt"))
                    .contains(QStringLiteral("system audio failed during the take: ") + lost));
    EXPECT_TRUE(notices.last().contains(lost)) << notices.last().toStdString();
}

TEST_F(RecordingControllerTest, ALockedScreenPausesAndTheStopLeavesThePauseOut) {
    RecordingController& recorder = make();
    startRecording();
    runFor(500);
    emit systemEvents.happened(SystemEvents::Event::screenLock);
    EXPECT_EQ(recorder.state().phase, Phase::paused);
    EXPECT_EQ(notices, QStringList{QStringLiteral("Recording paused because the screen was locked. Resume from the system "
                                                  "tray or the control bar.")});
    // Already paused: a second event changes nothing.
    emit systemEvents.happened(SystemEvents::Event::sleep);
    EXPECT_EQ(notices.size(), 1);
    runFor(1000);
    stopAndWait(StopMethod::appWindow);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_NEAR(ProjectPackage(finished.front()).load().sourceDuration, 0.5, 0.25);
}

TEST_F(RecordingControllerTest, DiscardAndStopAndWaitBringTheRecorderToRest) {
    RecordingController& recorder = make();
    startRecording();
    QFuture<void> rest = recorder.discard();
    EXPECT_EQ(recorder.state().phase, Phase::finishing);
    recorder.start();
    recorder.toggle(StopMethod::menuBar);
    ASSERT_TRUE(waitUntil([&] { return rest.isFinished(); }));
    EXPECT_TRUE(packages().isEmpty());
    EXPECT_TRUE(finished.isEmpty());

    startRecording();
    runFor(500);
    QFuture<void> quit = recorder.stopAndWait();
    ASSERT_TRUE(waitUntil([&] { return quit.isFinished(); }, 60000));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_TRUE(readLines(ProjectPackage(finished.front()).fileURL("recording-log.txt")).contains("stopped via: remote"));
    EXPECT_TRUE(recorder.stopAndWait().isFinished()) << "at rest already";
}

// The take's finishing (its writers, then the finalizing that reads its picture) goes on while
// the event loop runs: a start, a toggle and a second Stop asked at every turn of it meanwhile
// find the recorder finishing and change nothing, and the one take is saved as the first Stop said.
TEST_F(RecordingControllerTest, WhileATakeIsFinishedNoNewTakeOrSecondStopStarts) {
    RecordingController& recorder = make();
    startRecording();
    runFor(500);
    QFuture<void> rest = recorder.stop(StopMethod::menuBar);
    QElapsedTimer waited;
    waited.start();
    while (!rest.isFinished()) {
        ASSERT_EQ(recorder.state().phase, Phase::finishing);
        recorder.start();
        recorder.toggle(StopMethod::hotkey);
        recorder.stop(StopMethod::hotkey);
        ASSERT_LT(waited.elapsed(), 60000) << "the take never came to rest";
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(recorder.state().phase, Phase::idle);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(packages().size(), 1);
    const QStringList log = readLines(ProjectPackage(finished.front()).fileURL("recording-log.txt"));
    EXPECT_TRUE(log.contains("stopped via: menuBar")) << log.join(u'\n').toStdString();
    EXPECT_FALSE(log.contains("stopped via: hotkey"));
    EXPECT_EQ(ProjectPackage(finished.front()).load().state, RecordingState::ready);
}

TEST_F(RecordingControllerTest, DestroyingTheRecorderMidTakeKeepsARecoverablePackage) {
    make();
    startRecording();
    const QString folder = controller->package()->url;
    controller.reset();
    EXPECT_EQ(ProjectPackage(folder).load().state, RecordingState::recording);
    EXPECT_TRUE(QFileInfo(ProjectPackage(folder).fileURL("screen.mov")).size() > 0);
}

} // namespace
} // namespace vistrel
