// The HUD's model, keys, menus and read-outs over made-up surroundings: the source choices and
// what a cancelled lock leaves, the labels and the storage estimate, mute and unmute, the key
// table, the menus' entries, the lockable windows, the pre-flight rules and the pill's clock.

#include "Vistrel/recording/RecordingDefaults.h"
#include "Vistrel/recording/hud/BootChirp.h"
#include "Vistrel/recording/hud/HUDCameraPreview.h"
#include "Vistrel/recording/hud/HUDMenus.h"
#include "Vistrel/recording/hud/HUDPanel.h"
#include "Vistrel/recording/hud/HUDView.h"
#include "Vistrel/recording/hud/PreflightChecks.h"
#include "Vistrel/recording/hud/RecordingPill.h"
#include "Vistrel/recording/hud/TargetLock.h"
#include "Vistrel/recording/hud/VoiceCommands.h"
#include "Vistrel/shell/LateRecordingDefaults.h"

#include "tests/app/recording/hud/HUDFixture.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QKeyEvent>
#include <QScreen>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class HUDModelTest : public storetest::StoreTest, protected hudtest::HUDFixture {
protected:
    std::optional<std::optional<HUDModel::LockedWindow>> nextLock;
    int locks = 0;

    HUDModel::Services lockingServices() {
        HUDModel::Services made = modelServices();
        made.lockWindow = [this](std::function<void(std::optional<HUDModel::LockedWindow>)> done) {
            ++locks;
            done(nextLock.value_or(std::nullopt));
        };
        return made;
    }
};

TEST_F(HUDModelTest, ChoosingTheDisplayStepsThroughTheScreensButAnAreaPicksItsOwn) {
    HUDModel model(modelServices());
    model.startObserving();
    ASSERT_EQ(model.mode(), HUDModel::Mode::display);
    model.choose(HUDModel::Mode::display);
    EXPECT_EQ(recorder->options.target, CaptureTarget::display(9));
    model.choose(HUDModel::Mode::display);
    EXPECT_EQ(recorder->options.target, CaptureTarget::display(7));
    EXPECT_EQ(model.targetLabel(), QStringLiteral("Display 1 · 1920×1080"));

    recorder->options.target = CaptureTarget::area(9, QRectF(10, 10, 300, 200));
    model.syncModeFromTarget();
    model.choose(HUDModel::Mode::display);
    EXPECT_EQ(recorder->options.target, CaptureTarget::display(9));

    recorder->options.target = CaptureTarget::display(55); // gone
    EXPECT_EQ(model.targetLabel(), QStringLiteral("Display 1 · "));
}

TEST_F(HUDModelTest, ALockedWindowBecomesTheTargetAndACancelledLockLeavesTheTargetAndItsMode) {
    HUDModel model(lockingServices());
    model.startObserving();

    nextLock = std::optional<HUDModel::LockedWindow>(std::nullopt);
    model.choose(HUDModel::Mode::window);
    EXPECT_EQ(model.mode(), HUDModel::Mode::display) << "the target is still a display";
    EXPECT_EQ(recorder->options.target, CaptureTarget::display(7));

    nextLock = HUDModel::LockedWindow{42, QStringLiteral("Browser"), QStringLiteral("Docs")};
    model.choose(HUDModel::Mode::window);
    EXPECT_EQ(recorder->options.target, CaptureTarget::window(42));
    EXPECT_EQ(model.targetLabel(), QStringLiteral("Browser — Docs"));
    EXPECT_FALSE(model.needsWindowPick());

    nextLock = std::optional<HUDModel::LockedWindow>(std::nullopt);
    model.choose(HUDModel::Mode::window);
    EXPECT_EQ(model.mode(), HUDModel::Mode::window);
    EXPECT_EQ(recorder->options.target, CaptureTarget::window(42));

    nextLock = HUDModel::LockedWindow{41, QStringLiteral("Terminal"), {}};
    model.lockWindow();
    EXPECT_EQ(model.targetLabel(), QStringLiteral("Terminal"));
    EXPECT_EQ(locks, 4);
}

TEST_F(HUDModelTest, AnAreaIsLabelledByItsWholePoints) {
    HUDModel model(modelServices());
    nextArea = CaptureTarget::area(7, QRectF(100.5, 80.2, 640.9, 360));
    model.choose(HUDModel::Mode::area);
    EXPECT_EQ(recorder->options.target.kind, CaptureTarget::Kind::area);
    EXPECT_EQ(model.targetLabel(), QStringLiteral("640 × 360 at 100, 80"));
}

TEST_F(HUDModelTest, TheStorageEstimateAndTheMeterFollowTheirRules) {
    HUDModel model(modelServices());
    struct Case {
        std::optional<qint64> free;
        int fps;
        QString estimate;
    };
    const Case cases[] = {
        {std::nullopt, 60, QStringLiteral("Storage unknown")},
        {524'288'000, 30, QStringLiteral("~0.0 h left at 1080p")},
        {100, 30, QStringLiteral("~0.0 h left at 1080p")},
        {45'524'288'000, 30, QStringLiteral("~12 h left at 1080p")},
        {524'288'000 + 35'964'000'000, 30, QStringLiteral("~10.0 h left at 1080p")}, // 9.99 h
        {524'288'000 + 36'000'000'000, 30, QStringLiteral("~10 h left at 1080p")},
        {524'288'000 + 36'000'000'000, 59, QStringLiteral("~10 h left at 1080p")},
        {524'288'000 + 36'000'000'000, 60, QStringLiteral("~6.0 h left at 1080p")},
    };
    for (const Case& c : cases) {
        recorder->options.frameRate = c.fps;
        model.setFreeBytes(c.free);
        EXPECT_EQ(model.storageText().second, c.estimate) << c.free.value_or(-1) << " at " << c.fps;
    }
    model.setFreeBytes(std::nullopt);
    EXPECT_EQ(model.storageText().first, QStringLiteral("—"));

    const std::pair<double, int> levels[] = {{0, -60}, {0.001, -60}, {0.0011, -59}, {0.5, -30}, {1, 0}, {2, 0}};
    for (const auto& [level, db] : levels) EXPECT_EQ(HUDModel::decibels(level), db) << level;
}

TEST_F(HUDModelTest, UnmutingReturnsToTheLastMicrophoneOrTheDefaultOnceItIsGone) {
    HUDModel model(modelServices());
    recorder->options.microphoneID = QStringLiteral("mic-2");
    model.toggleMute();
    EXPECT_FALSE(recorder->options.microphoneID);
    EXPECT_EQ(model.micLabel(), QStringLiteral("Muted"));
    model.toggleMute();
    EXPECT_EQ(recorder->options.microphoneID, QStringLiteral("mic-2"));

    model.toggleMute();
    devices.microphones.pop_back(); // the headset is unplugged
    model.toggleMute();
    EXPECT_EQ(recorder->options.microphoneID, QStringLiteral("mic-1"));
    recorder->options.microphoneID = QStringLiteral("gone");
    EXPECT_EQ(model.micLabel(), QStringLiteral("Microphone"));
}

// Every choice in the console is stored as it is made, so quitting before the next take keeps it;
// and the default microphone, found a moment after launch, never undoes a choice made before.
TEST_F(HUDModelTest, EachChoiceIsStoredAsItIsMadeAndTheLateDefaultMicrophoneNeverUndoesOne) {
    const auto stored = std::make_shared<InMemorySettingsSuite>();
    std::shared_ptr<LateRecordingDefaults> late;
    const auto launch = [&] {
        late = std::make_shared<LateRecordingDefaults>(
            LateRecordingDefaults::Lookups{[] { return std::optional<CaptureDeviceInfo>({QStringLiteral("mic-1"), QStringLiteral("Desk Mic")}); }, {}});
        late->wantMicrophone();
        RecordingController::Environment env;
        env.freeDiskSpace = [] { return std::nullopt; };
        env.saveOptions = [stored](const CaptureOptions& options, int countdown) {
            RecordingDefaults::write(*stored, options, countdown);
        };
        env.settleOptions = [late](CaptureOptions& options) { late->applyTo(options); };
        recorder = std::make_unique<RecordingController>(std::move(env));
        recorder->options.target = CaptureTarget::display(7);
        recorder->presetID = QStringLiteral("builtin.tutorial");
    };
    // What the next launch reads.
    const auto relaunched = [&] {
        return RecordingDefaults::read(*stored, 7, [] { return std::optional<QString>(QStringLiteral("mic-1")); },
                                       RecordingWriter::VideoCodec::h264)
            .options;
    };

    // Muted in the first seconds (the default look had chosen the default microphone), then the
    // late lookup answers: the take records no narration, now and after a relaunch.
    launch();
    recorder->options.microphoneID = QStringLiteral("mic-1");
    {
        HUDModel model(modelServices());
        model.startObserving();
        model.toggleMute();
        late->applyTo(recorder->options); // the pool's answer
        EXPECT_FALSE(recorder->options.microphoneID) << "muted is a choice, not “none yet”";
        EXPECT_EQ(model.micLabel(), QStringLiteral("Muted"));
        EXPECT_FALSE(relaunched().microphoneID);
    }

    // A first choice of something else stores the default microphone with it, not "no microphone".
    launch();
    {
        HUDModel model(modelServices());
        model.startObserving();
        model.toggleSystemAudio();
        EXPECT_EQ(recorder->options.microphoneID, QStringLiteral("mic-1"));
        EXPECT_EQ(relaunched().microphoneID, QStringLiteral("mic-1"));
    }

    HUDModel model(modelServices());
    model.startObserving();
    const std::pair<const char*, std::function<void()>> choices[] = {
        {"system audio", [&] { model.toggleSystemAudio(); }},
        {"microphone", [&] { model.chooseMicrophone(QStringLiteral("mic-2")); }},
        {"mute", [&] { model.toggleMute(); }},
        {"camera", [&] { model.chooseCamera(QStringLiteral("cam-1")); }},
        {"camera off", [&] { model.chooseCamera(std::nullopt); }},
        {"preset", [&] { model.applyPreset(presetList.back()); }},
    };
    for (const auto& [name, choose] : choices) {
        choose();
        const CaptureOptions read = relaunched();
        EXPECT_EQ(read.systemAudio, recorder->options.systemAudio) << name;
        EXPECT_EQ(read.microphoneID, recorder->options.microphoneID) << name;
        EXPECT_EQ(read.cameraID, recorder->options.cameraID) << name;
    }
    EXPECT_EQ(settings->text(HUDModel::lastCameraKey), QStringLiteral("cam-1")) << "Camera off keeps the camera";
}

TEST_F(HUDModelTest, TheConsoleKeysActOnlyWhereTheyMean) {
    HUDController hud({.model = lockingServices()});
    hud.show();
    ASSERT_TRUE(hud.isShown());
    const auto press = [&hud](int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return hud.handleKey(QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    };
    EXPECT_TRUE(press(Qt::Key_N, QStringLiteral("N")));
    EXPECT_TRUE(recorder->showTeleprompter);
    EXPECT_TRUE(press(Qt::Key_A, QStringLiteral("a")));
    EXPECT_FALSE(recorder->options.systemAudio) << "the recorder records system audio by default";
    EXPECT_TRUE(press(Qt::Key_M, QStringLiteral("m")));
    EXPECT_EQ(recorder->options.microphoneID, QStringLiteral("mic-1")) << "unmuted to the default microphone";
    EXPECT_FALSE(press(Qt::Key_4, QStringLiteral("4"))) << "no attached device can be recorded here";
    EXPECT_FALSE(press(Qt::Key_X, QStringLiteral("x"), Qt::ControlModifier));
    EXPECT_FALSE(press(Qt::Key_5, QStringLiteral("5")));

    nextLock = HUDModel::LockedWindow{41, QStringLiteral("Terminal"), QStringLiteral("bash")};
    EXPECT_TRUE(press(Qt::Key_2, QStringLiteral("2")));
    EXPECT_EQ(recorder->options.target, CaptureTarget::window(41));
    EXPECT_TRUE(hud.isShown()) << "back after the lock";

    EXPECT_TRUE(press(Qt::Key_Escape, {}));
    EXPECT_FALSE(hud.isShown());
    EXPECT_FALSE(hud.model().isVisible());
}

TEST_F(HUDModelTest, TheConsoleOpensWhereItWasLeftWhileEnoughOfItStaysOnAScreen) {
    HUDController hud({.model = modelServices()});
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect centred(area.left() + (area.width() - 680) / 2, area.bottom() + 1 - int(0.38 * area.height()) - 202, 680,
                        404);
    const std::pair<std::optional<QString>, QPoint> cases[] = {
        {std::nullopt, centred.topLeft()},
        {QStringLiteral("{50, 60}"), QPoint(50, 60)},
        {QStringLiteral("{5000, 5000}"), centred.topLeft()}, // a display no longer connected
        {QStringLiteral("{-640, 10}"), centred.topLeft()},   // less than 60 points on screen
        {QStringLiteral("nonsense"), QPoint(0, 0)},           // read as the origin, which is on screen
    };
    for (const auto& [stored, origin] : cases) {
        if (stored)
            settings->setText(HUDController::originKey, *stored);
        else
            settings->remove(HUDController::originKey);
        EXPECT_EQ(hud.initialFrame(), QRect(origin, HUDController::kSize)) << stored.value_or("none").toStdString();
    }

    settings->remove(HUDController::originKey);
    hud.show();
    hud.panel()->move(70, 80);
    EXPECT_EQ(settings->text(HUDController::originKey), QStringLiteral("{70, 80}")) << "a drag is remembered";
}

TEST_F(HUDModelTest, TheStatusStripNamesWhatTheUserMustDoFirst) {
    HUDController hud({.model = lockingServices()});
    hud.show();
    HUDView& view = *hud.panel()->view();
    EXPECT_EQ(view.status().text, QStringLiteral("SYS NOMINAL"));
    hud.model().choices().setMode(HUDModel::Mode::window);
    EXPECT_EQ(view.status().text, QStringLiteral("AWAITING TARGET"));
    probes->granted[PermissionKind::screen] = false;
    permissions.refresh();
    EXPECT_EQ(view.status().text, QStringLiteral("SCREEN ACCESS NEEDED"));
    EXPECT_EQ(view.status().color, VColor::coral);
}

TEST_F(HUDModelTest, TheLensRunsTheChosenCameraOnlyWhileTheConsoleShowsIt) {
    devices.cameras.push_back({QStringLiteral("cam-2"), QStringLiteral("Desk Camera")});
    recorder->options.cameraID = QStringLiteral("cam-1");
    HUDModel model(modelServices());
    EXPECT_TRUE(devices.log.isEmpty()) << "nothing runs before the console shows";
    model.startObserving();
    model.chooseCamera(QStringLiteral("cam-1"));
    EXPECT_EQ(devices.log.filter(QStringLiteral("cam-")),
              QStringList{QStringLiteral("open cam-1")}) << "the same camera keeps its stream";
    devices.opened.at(QStringLiteral("cam-1"))->push(QImage(64, 48, QImage::Format_RGB32), SampleTime{});
    ASSERT_TRUE(paneltest::waitUntil([&] { return !model.cameraPreview().picture().isNull(); }));

    model.chooseCamera(QStringLiteral("cam-2"));
    EXPECT_TRUE(model.cameraPreview().picture().isNull()) << "no picture of the camera before";
    model.chooseCamera(std::nullopt);
    model.chooseCamera(QStringLiteral("cam-1"));
    model.stopObserving();
    EXPECT_EQ(devices.log.filter(QStringLiteral("cam-")),
              (QStringList{QStringLiteral("open cam-1"), QStringLiteral("stop cam-1"), QStringLiteral("open cam-2"),
                           QStringLiteral("stop cam-2"), QStringLiteral("open cam-1"), QStringLiteral("stop cam-1")}));
    EXPECT_FALSE(model.cameraPreview().isRunning());
}

TEST_F(HUDModelTest, ADeviceThatCannotBeUsedIsOfferedAccessWhichSaysHowToAllowIt) {
    probes->granted[PermissionKind::camera] = false;
    permissions.refresh();
    HUDController hud({.model = modelServices()});
    hud.show();
    const auto titles = [](const std::vector<HUDMenuEntry>& entries) {
        QStringList all;
        for (const HUDMenuEntry& entry : entries) all << entry.title;
        return all;
    };
    EXPECT_FALSE(titles(HUDMenus::microphone(hud.model(), [] {})).contains(QStringLiteral("Allow microphone access…")));
    int asked = 0;
    const std::vector<HUDMenuEntry> cameras = HUDMenus::camera(hud.model(), [&asked] { ++asked; });
    ASSERT_EQ(titles(cameras).back(), QStringLiteral("Allow camera access…"));
    cameras.back().handler();
    EXPECT_EQ(asked, 1);

    // Through the console: probing again does not help, so the console says what to do.
    hud.showCameraMenu();
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    menu->actions().back()->trigger();
    menu->close();
    EXPECT_EQ(hud.panel()->view()->checks()->adviceText(), Permissions::howToGrant(PermissionKind::camera));
}

TEST_F(HUDModelTest, ANewDefaultLookReachesTheNextTakeUntilTheUserPicksOne) {
    HUDModel model(modelServices());
    recorder->presetID.clear();
    recorder->options.systemAudio = false;
    recorder->options.microphoneID = QStringLiteral("mic-2");
    presetList[0].systemAudio = true;
    model.startObserving();
    EXPECT_EQ(recorder->presetID, QStringLiteral("builtin.tutorial")) << "the default stands in for a pick";
    EXPECT_FALSE(recorder->options.systemAudio) << "the switches the user last set hold";
    EXPECT_EQ(recorder->options.microphoneID, QStringLiteral("mic-2"));
    model.stopObserving();

    defaultIndex = 1;
    model.followDefaultPreset();
    EXPECT_EQ(recorder->presetID, QStringLiteral("mine")) << "a new default, without showing the HUD again";
    EXPECT_FALSE(recorder->options.microphoneID) << "with its choices";

    model.applyPreset(presetList[0]);
    defaultIndex = 1;
    model.followDefaultPreset();
    model.startObserving();
    EXPECT_EQ(recorder->presetID, QStringLiteral("builtin.tutorial")) << "the user's pick stays";
}

TEST_F(HUDModelTest, TheMenusOfferTheDevicesAndPresetsAsTheyAre) {
    HUDModel model(modelServices());
    recorder->presetID = QStringLiteral("builtin.tutorial");
    const std::vector<HUDMenuEntry> presets = HUDMenus::presets(model, [] {});
    QStringList titles;
    for (const HUDMenuEntry& entry : presets) titles << entry.title;
    EXPECT_EQ(titles, (QStringList{QStringLiteral("LOOK FOR NEXT RECORDING"), QStringLiteral("BUILT-IN"),
                                   QStringLiteral("Tutorial — default"), QStringLiteral("YOUR PRESETS"),
                                   QStringLiteral("Mine"), QString(), QStringLiteral("Manage presets…")}));
    EXPECT_EQ(presets[2].checked, true);
    presets[4].handler();
    EXPECT_EQ(recorder->presetID, QStringLiteral("mine"));
    EXPECT_FALSE(recorder->options.microphoneID) << "the preset records no narration";

    const std::vector<HUDMenuEntry> microphones = HUDMenus::microphone(model);
    EXPECT_EQ(microphones.back().title, QStringLiteral("Unmute"));
    recorder->options.cameraID.reset();
    const std::vector<HUDMenuEntry> cameras = HUDMenus::camera(model);
    ASSERT_EQ(cameras.size(), 3u);
    EXPECT_EQ(cameras[1].checked, true) << "Camera off";
    cameras[2].handler();
    EXPECT_EQ(recorder->options.cameraID, QStringLiteral("cam-1"));
    // The main menu: the GIF entry, the voice and boot sound switches and, below them, why voice
    // commands cannot listen.
    VoiceCommands voice({.settings = settings, .languageKnown = [] { return true; }});
    voice.setEnabled(true);
    BootChirp chirp(settings, {});
    int gifs = 0;
    int reports = 0;
    const auto mainMenu = [&] {
        return HUDMenus::main(model, {.recordGIF = [&gifs] { ++gifs; },
                                      .reportIssue = [&reports] { ++reports; },
                                      .voice = &voice,
                                      .chirp = &chirp});
    };
    const std::vector<HUDMenuEntry> main = mainMenu();
    QStringList titles2;
    for (const HUDMenuEntry& entry : main) titles2 << entry.title;
    EXPECT_EQ(main[1].title, QStringLiteral("Mine")) << "the submenu names the current preset";
    const qsizetype report = titles2.indexOf(QStringLiteral("Report an Issue…"));
    ASSERT_GT(report, titles2.indexOf(QStringLiteral("APP")));
    main[std::size_t(report)].handler();
    EXPECT_EQ(reports, 1);
    // A fresh installation brings the last camera back; the entry turns that off and on.
    const qsizetype camera = titles2.indexOf(QStringLiteral("Use my last camera at launch"));
    ASSERT_GT(camera, titles2.indexOf(QStringLiteral("CAPTURE")));
    EXPECT_EQ(main[std::size_t(camera)].checked, true);
    main[std::size_t(camera)].handler();
    EXPECT_EQ(settings->text(HUDModel::restoreCameraKey), QStringLiteral("false"));
    EXPECT_EQ(mainMenu()[std::size_t(camera)].checked, false);
    settings->setText(HUDModel::restoreCameraKey, QStringLiteral("yes")); // not a Boolean: on
    EXPECT_EQ(mainMenu()[std::size_t(camera)].checked, true);
    const qsizetype gif = titles2.indexOf(QStringLiteral("Record a GIF of an area…"));
    ASSERT_GE(gif, 0);
    main[std::size_t(gif)].handler();
    EXPECT_EQ(gifs, 1);
    const qsizetype sound = titles2.indexOf(QStringLiteral("Boot sound"));
    ASSERT_GE(sound, 0);
    EXPECT_EQ(main[std::size_t(sound)].checked, false);
    main[std::size_t(sound)].handler();
    EXPECT_TRUE(chirp.enabled());
    ASSERT_TRUE(voice.problem());
    EXPECT_EQ(titles2.value(sound + 1), *voice.problem()) << "the voice problem shows under Boot sound";
    EXPECT_FALSE(voice.enabled());
}

TEST(TargetLockTest, OnlyOtherApplicationsLargeWindowsCanBeLockedAndTheFrontOneWins) {
    const auto window = [](std::uint32_t id, QString appID, QRect frame) {
        ScreenWindow made;
        made.id = id;
        made.appName = appID.toUpper();
        made.appID = appID;
        made.frame = frame;
        return made;
    };
    const std::vector<ScreenWindow> windows = {
        window(1, "zeta", QRect(100, 100, 400, 300)),   // front
        window(2, "own", QRect(0, 0, 800, 600)),        // ours
        window(3, "tip", QRect(0, 0, 120, 300)),        // too narrow
        window(4, "bar", QRect(0, 0, 300, 80)),         // too short
        window(5, "alpha", QRect(50, 50, 900, 700)),    // behind
    };
    // Windows drawn invisible are not lockable (nor do they hide the window behind them).
    std::vector<ScreenWindow> withInvisible = windows;
    for (const double opacity : {0.0, 0.05}) {
        ScreenWindow ghost = window(6, "ghost", QRect(0, 0, 1920, 1080));
        ghost.opacity = opacity;
        withInvisible.insert(withInvisible.begin(), ghost);
    }
    ScreenWindow faint = window(8, "faint", QRect(1000, 900, 300, 150));
    faint.opacity = 0.06;
    withInvisible.push_back(faint);
    const std::vector<TargetLock::Target> visible = TargetLock::targets(withInvisible, QStringLiteral("own"));
    ASSERT_EQ(visible.size(), 3u);
    EXPECT_EQ(TargetLock::hovered(visible, QPoint(200, 200))->id, 1u);
    EXPECT_EQ(visible[2].id, 8u) << "faint, but visible";

    const std::vector<TargetLock::Target> targets = TargetLock::targets(windows, QStringLiteral("own"));
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].id, 1u) << "stacking order, not the record panel's alphabetical one";
    EXPECT_EQ(targets[1].id, 5u);
    EXPECT_EQ(TargetLock::hovered(targets, QPoint(200, 200))->id, 1u);
    EXPECT_EQ(TargetLock::hovered(targets, QPoint(60, 60))->id, 5u);
    EXPECT_FALSE(TargetLock::hovered(targets, QPoint(1500, 60)));
}

TEST(PreflightTest, EachCheckReadsItsOwnCondition) {
    using Preflight::Item;
    using Preflight::Status;
    const auto statusOf = [](const Preflight::Readings& readings, Item item) {
        for (const Preflight::Check& check : Preflight::evaluate(readings))
            if (check.item == item) return check.status;
        return Status::notInUse;
    };
    Preflight::Readings fine;
    EXPECT_EQ(statusOf(fine, Item::microphone), Status::notInUse);
    EXPECT_EQ(statusOf(fine, Item::camera), Status::notInUse);
    EXPECT_EQ(statusOf(fine, Item::disk), Status::ready) << "unknown space does not block";
    EXPECT_EQ(Preflight::evaluate(fine).size(), 5u) << "a running sound server is not listed";
    Preflight::Readings broken{.screenGrabs = false,
                               .soundServerRuns = false,
                               .microphoneChosen = true,
                               .microphoneDelivers = false,
                               .cameraChosen = true,
                               .cameraOpens = false,
                               .inputWatched = false,
                               .freeBytes = RecordingController::kMinimumStartBytes - 1};
    for (const Item item :
         {Item::screen, Item::soundServer, Item::microphone, Item::camera, Item::input, Item::disk})
        EXPECT_EQ(statusOf(broken, item), Status::failing) << Preflight::label(item).toStdString();
    broken.freeBytes = RecordingController::kMinimumStartBytes;
    EXPECT_EQ(statusOf(broken, Item::disk), Status::ready);
    EXPECT_EQ(statusOf(broken, Item::voice), Status::notInUse) << "voice commands are off";
    broken.voiceEnabled = true;
    EXPECT_EQ(statusOf(broken, Item::voice), Status::failing) << "on, but not listening";
    broken.voiceListening = true;
    EXPECT_EQ(statusOf(broken, Item::voice), Status::ready);
}

TEST(RecordingPillTest, TheClockDropsFractionsAndGrowsHoursAfterAnHour) {
    const std::pair<double, const char*> cases[] = {{-3, "00:00"},    {59.9, "00:59"},     {3599.99, "59:59"},
                                                    {3600, "1:00:00"}, {36000, "10:00:00"}, {65, "01:05"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(RecordingPill::timeText(seconds), QString::fromLatin1(text));
}

} // namespace
} // namespace vistrel
