// The Hub's capture choices and ask box over a made-up desktop: screens cycled by Display, the
// window and device menus, an area's label, the lines under the sources, the device names, the
// camera and microphone switches with their memory, the level meter's start and stop, and a take
// started from a project type.

#include "Vistrel/hub/HubAsk.h"
#include "Vistrel/hub/HubCapture.h"
#include "Vistrel/platform/LanguageModel.h"
#include "Vistrel/shell/LateRecordingDefaults.h"

#include "tests/app/recording/panel/PanelFixture.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace vistrel {
namespace {

using Source = HubCapture::Source;

struct ShownMenu {
    QString header;
    std::vector<HubCapture::MenuItem> items;
    std::function<void(int)> choose;
};

class HubCaptureTest : public storetest::StoreTest, protected paneltest::PanelFixture {
protected:
    HubCaptureTest() {
        // A third screen, so Display has somewhere to go after the second.
        grabber.connected.push_back({11, QStringLiteral("DP-3"), QRect(3200, 0, 2560, 1440), false});
    }

    HubCapture::Services services() {
        return {.recorder = *recorder,
                .grabber = grabber,
                .devices = devices,
                .phones = &phones,
                .settings = memory,
                .isGranted = [this](PermissionKind) { return microphoneAllowed; },
                .popUpMenu =
                    [this](const QString& header, const std::vector<HubCapture::MenuItem>& items,
                           std::function<void(int)> chosen) { menu = ShownMenu{header, items, std::move(chosen)}; },
                .selectArea = [this](std::function<void(std::optional<CaptureTarget>)> done) { done(nextArea); },
                .showNotice = [this](const QString& text) { notices << text; }};
    }

    const CaptureTarget& target() const { return recorder->options.target; }

    std::shared_ptr<InMemorySettingsSuite> memory = std::make_shared<InMemorySettingsSuite>();
    bool microphoneAllowed = true;
    std::optional<ShownMenu> menu;
    QStringList notices;
    HubCapture capture{services()};
};

TEST_F(HubCaptureTest, DisplayCyclesTheScreensAndTakesAnAreasScreen) {
    // The target is on the first screen: presses go to the second, the third and back.
    for (const std::uint32_t expected : {9u, 11u, 7u}) {
        capture.choose(Source::display);
        EXPECT_EQ(target(), CaptureTarget::display(expected));
    }
    EXPECT_EQ(capture.displayLabel(), QStringLiteral("Display 1"));
    EXPECT_EQ(capture.sourceDetail(Source::display), QStringLiteral("1920×1080"));

    // After an area on the second screen Display takes that screen, not the next one.
    nextArea = CaptureTarget::area(9, QRectF(2000.8, 10, 640.9, 480.2));
    capture.choose(Source::area);
    EXPECT_EQ(capture.areaLabel(), QStringLiteral("640 × 480"));
    EXPECT_EQ(capture.sourceDetail(Source::area), QStringLiteral("640 × 480"));
    EXPECT_EQ(capture.displayLabel(), QStringLiteral("Display 2"));
    EXPECT_EQ(capture.sourceDetail(Source::display), QStringLiteral("1280×1024"));
    capture.choose(Source::display);
    EXPECT_EQ(target(), CaptureTarget::display(9));
    EXPECT_EQ(capture.sourceDetail(Source::area), QStringLiteral("Drag to pick"));

    // A cancelled area changes nothing; one screen stays where it is.
    nextArea = std::nullopt;
    capture.choose(Source::area);
    EXPECT_EQ(target(), CaptureTarget::display(9));
    grabber.connected.resize(1);
    capture.choose(Source::display);
    capture.choose(Source::display);
    EXPECT_EQ(target(), CaptureTarget::display(7));
}

TEST_F(HubCaptureTest, TheWindowMenuListsFortyWindowsAndMarksTheTarget) {
    grabber.openWindows.clear();
    for (std::uint32_t id = 100; id < 150; ++id) {
        ScreenWindow window;
        window.id = id;
        window.appName = QStringLiteral("App %1").arg(id, 3, 10, QLatin1Char('0'));
        window.title = id == 100 ? QString() : QStringLiteral("Doc %1").arg(id);
        window.frame = QRect(0, 0, 800, 600);
        grabber.openWindows.push_back(window);
    }
    capture.choose(Source::window);
    ASSERT_TRUE(paneltest::waitUntil([&] { return menu.has_value(); }));
    EXPECT_EQ(menu->header, QStringLiteral("RECORD A WINDOW"));
    ASSERT_EQ(menu->items.size(), 40u);
    EXPECT_EQ(menu->items[0], (HubCapture::MenuItem{QStringLiteral("App 100"), false}));
    EXPECT_EQ(menu->items[1].title, QStringLiteral("App 101 — Doc 101"));

    menu->choose(1);
    EXPECT_EQ(target(), CaptureTarget::window(101));
    EXPECT_EQ(capture.sourceDetail(Source::window), QStringLiteral("App 101 — Doc 101"));
    // Several screens and a window: the first screen's number; one screen: no number at all.
    EXPECT_EQ(capture.displayLabel(), QStringLiteral("Display 1"));
    const std::vector<ScreenDisplay> screens = grabber.connected;
    grabber.connected.resize(1);
    EXPECT_EQ(capture.displayLabel(), QStringLiteral("Display"));
    grabber.connected = screens;

    // Display, then the window line asks again, and the menu marks nothing.
    capture.choose(Source::display);
    EXPECT_EQ(capture.sourceDetail(Source::window), QStringLiteral("Pick a window"));
    menu.reset();
    capture.choose(Source::window);
    ASSERT_TRUE(paneltest::waitUntil([&] { return menu.has_value(); }));
    EXPECT_TRUE(std::none_of(menu->items.begin(), menu->items.end(), [](const auto& item) { return item.checked; }));

    // No windows at all is said in the notice.
    grabber.openWindows.clear();
    capture.choose(Source::window);
    ASSERT_TRUE(paneltest::waitUntil([&] { return !notices.isEmpty(); }));
    EXPECT_EQ(notices.last(), QStringLiteral("No windows to record. Open the app you want to record, then try again."));

    // A desktop that shows no app its windows (Wayland) offers no window to pick, and says why.
    grabber.windowsListed = false;
    EXPECT_FALSE(capture.windowsAvailable());
    menu.reset();
    capture.choose(Source::window);
    EXPECT_FALSE(menu.has_value());
    EXPECT_TRUE(notices.last().contains(QStringLiteral("a single window can't be recorded here"))) << notices.last().toStdString();
}

TEST_F(HubCaptureTest, DevicesAreChosenDirectlyOrFromAMenuOnceTwoAreAttached) {
    capture.choose(Source::phone);
    EXPECT_EQ(notices.last(), QStringLiteral("Connect your iPhone or iPad with a cable, unlock it and tap Trust. "
                                             "It appears after a few seconds."));
    EXPECT_EQ(capture.sourceDetail(Source::phone), QStringLiteral("Not connected"));

    phones.attached = {{QStringLiteral("ipad"), QStringLiteral("Studio iPad"), QSize(2048, 1536)}};
    capture.choose(Source::phone);
    EXPECT_EQ(target(), CaptureTarget::device(QStringLiteral("ipad")));
    EXPECT_EQ(capture.sourceDetail(Source::phone), QStringLiteral("Connected"));
    EXPECT_FALSE(menu);

    phones.attached.push_back({QStringLiteral("phone"), QStringLiteral("Test iPhone"), QSize(1170, 2532)});
    capture.choose(Source::phone);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->header, QStringLiteral("RECORD A DEVICE"));
    EXPECT_EQ(menu->items, (std::vector<HubCapture::MenuItem>{{QStringLiteral("Studio iPad"), true},
                                                              {QStringLiteral("Test iPhone"), false}}));
    menu->choose(1);
    EXPECT_EQ(target(), CaptureTarget::device(QStringLiteral("phone")));
}

TEST_F(HubCaptureTest, CameraAndMicrophoneSwitchesRememberTheLastDevice) {
    devices.cameras = {{QStringLiteral("cam-1"), QStringLiteral("Web Camera")},
                       {QStringLiteral("cam-2"), QStringLiteral("Document Camera")}};
    EXPECT_EQ(capture.cameraLabel(), QStringLiteral("Camera off"));
    EXPECT_EQ(capture.microphoneLabel(), QStringLiteral("Microphone off"));

    // The remembered camera wins over the first one; an already chosen camera stays.
    memory->setText(HubCapture::lastCameraKey, QStringLiteral("cam-2"));
    capture.setCamera(HubCapture::Switch::on);
    EXPECT_EQ(recorder->options.cameraID, QStringLiteral("cam-2"));
    EXPECT_EQ(capture.cameraLabel(), QStringLiteral("Document Camera"));
    memory->setText(HubCapture::lastCameraKey, QStringLiteral("cam-1"));
    capture.setCamera(HubCapture::Switch::on);
    EXPECT_EQ(recorder->options.cameraID, QStringLiteral("cam-2"));
    capture.setCamera(HubCapture::Switch::off);
    EXPECT_EQ(memory->text(HubCapture::lastCameraKey), QStringLiteral("cam-2"));
    // A detached remembered camera falls back on the first.
    devices.cameras.pop_back();
    capture.setCamera(HubCapture::Switch::on);
    EXPECT_EQ(recorder->options.cameraID, QStringLiteral("cam-1"));

    // A remembered microphone that is gone gives the default input, not the first listed.
    devices.defaultMicrophone = devices.microphones[1];
    memory->setText(HubCapture::lastMicrophoneKey, QStringLiteral("mic-gone"));
    capture.setMicrophone(HubCapture::Switch::on);
    EXPECT_EQ(recorder->options.microphoneID, QStringLiteral("mic-2"));
    EXPECT_EQ(capture.microphoneLabel(), QStringLiteral("Headset"));
    recorder->options.microphoneID = QStringLiteral("mic-1");
    capture.setMicrophone(HubCapture::Switch::off);
    capture.setMicrophone(HubCapture::Switch::on);
    EXPECT_EQ(recorder->options.microphoneID, QStringLiteral("mic-1"));

    // A chosen device that is unplugged keeps its id and reads by its kind.
    devices.microphones.clear();
    EXPECT_EQ(capture.microphoneLabel(), QStringLiteral("Microphone"));
}

// The default microphone found after launch comes with its name: the strip names it and the meter
// opens it without listing the devices again (each listing a sound-server round trip on the main
// thread, as the first screen is drawn). Later labels list them as before, so an unplugged
// microphone still reads by its kind.
TEST_F(HubCaptureTest, TheLateDefaultMicrophoneIsNamedAndMeteredWithoutListingTheDevicesAgain) {
    auto late = std::make_shared<LateRecordingDefaults>(
        LateRecordingDefaults::Lookups{[this] { return devices.defaultDevice(CaptureKind::microphone); }, {}});
    late->wantMicrophone();
    RecordingController::Environment env;
    env.freeDiskSpace = [] { return std::nullopt; };
    env.fillSettledOptions = [late](CaptureOptions& options) { late->applySettledTo(options); };
    env.takeFilledMicrophone = [late] { return late->takeFilledMicrophone(); };
    RecordingController launched(std::move(env));
    launched.options.target = CaptureTarget::display(7);
    HubCapture hub({.recorder = launched,
                    .grabber = grabber,
                    .devices = devices,
                    .settings = memory,
                    .isGranted = [](PermissionKind) { return true; }});
    QStringList labels;
    QObject::connect(&hub, &HubCapture::changed, [&] { labels << hub.microphoneLabel(); });
    hub.setMeterWanted(true);
    EXPECT_FALSE(hub.meterRunning());

    late->settleMicrophone(); // on the pool
    const int listed = devices.listings[CaptureKind::microphone];
    launched.fillSettledOptions();
    QCoreApplication::processEvents(); // the meter follows, queued
    EXPECT_EQ(labels, QStringList{QStringLiteral("Desk Mic")});
    EXPECT_TRUE(hub.meterRunning());
    EXPECT_EQ(devices.log, QStringList{QStringLiteral("open mic-1")});
    EXPECT_EQ(devices.listings[CaptureKind::microphone], listed);

    devices.microphones.clear();
    EXPECT_EQ(hub.microphoneLabel(), QStringLiteral("Microphone"));
}

// A switch stored from the HUD or the record panel reaches the Hub's strip, which refreshes on
// `changed`: the Hub never shows a choice the next take will not use.
TEST_F(HubCaptureTest, AChoiceStoredElsewhereIsShownByTheHub) {
    QSignalSpy changed(&capture, &HubCapture::changed);
    recorder->options.systemAudio = !recorder->options.systemAudio;
    recorder->saveOptions();
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(HubCaptureTest, TheMeterRunsOnlyWhileWantedAllowedAndOnTheChosenMicrophone) {
    capture.setMeterWanted(true);
    EXPECT_FALSE(capture.meterRunning()); // no microphone chosen

    recorder->options.microphoneID = QStringLiteral("mic-1");
    capture.updateMeter();
    EXPECT_TRUE(capture.meterRunning());
    EXPECT_EQ(capture.meterDevice(), QStringLiteral("mic-1"));
    EXPECT_TRUE(capture.meter().isActive());
    capture.updateMeter(); // already running on that microphone: not opened again
    EXPECT_EQ(devices.log.count(QStringLiteral("open mic-1")), 1);

    // Another microphone restarts it there.
    recorder->options.microphoneID = QStringLiteral("mic-2");
    capture.updateMeter();
    EXPECT_EQ(capture.meterDevice(), QStringLiteral("mic-2"));
    EXPECT_TRUE(devices.log.contains(QStringLiteral("open mic-2")));

    // Not wanted, or not allowed, stops it.
    capture.setMeterWanted(false);
    EXPECT_FALSE(capture.meterRunning());
    EXPECT_EQ(capture.meterDevice(), std::nullopt);
    EXPECT_FALSE(capture.meter().isActive());
    microphoneAllowed = false;
    capture.setMeterWanted(true);
    EXPECT_FALSE(capture.meterRunning());
}

TEST(HubCaptureSourceTest, OnlyTheNumbersOneToFourAreSources) {
    EXPECT_EQ(HubCapture::sourceFromNumber(0), std::nullopt);
    EXPECT_EQ(HubCapture::sourceFromNumber(1), Source::display);
    EXPECT_EQ(HubCapture::sourceFromNumber(4), Source::phone);
    EXPECT_EQ(HubCapture::sourceFromNumber(5), std::nullopt);
}

class HubAskTest : public HubCaptureTest {
protected:
    HubAsk::Services askServices() {
        return {.types = [] { return ProjectType::builtIns(); },
                .preset = [this](const QString&) { return preset; },
                .openScript = [](const QString& name) { return name == QStringLiteral("launch.md"); },
                .openHUD = [this] { ++hudOpened; },
                .pickInHUD = [this](Source source) { picks.push_back(source); },
                .beep = [] {}};
    }

    ProjectType typeWith(ProjectType::Capture how) const {
        ProjectType type = ProjectType::builtIns().front();
        type.capture = how;
        return type;
    }

    RecordingPreset preset;
    int hudOpened = 0;
    std::vector<Source> picks;
    HubAsk ask{capture, devices, askServices()};
};

// Answers every prompt with one script after the test lets it, and counts the prompts.
class ScriptWritingModel final : public LanguageModel {
public:
    bool available() const override { return true; }
    Reply respond(const Request& request) override {
        ++asked;
        lastPrompt = request.prompt;
        while (!released) QThread::msleep(5);
        return {answer.isEmpty() ? Reply::Kind::failed : Reply::Kind::answer, answer};
    }
    QString answer = QStringLiteral("Welcome to the billing page.\n\n  \t\nHere is how to export a report.\r\nThat's all.");
    std::atomic<int> asked = 0;
    std::atomic<bool> released = false;
    QString lastPrompt;
};

TEST_F(HubAskTest, DraftingWritesTheAskIntoANotesScriptOnceAtATime) {
    auto model = std::make_shared<ScriptWritingModel>();
    QStringList scripts;
    HubAsk::Services services = askServices();
    services.languageModel = model;
    services.createScript = [&scripts](const QString& text) { scripts << text; };
    HubAsk drafter(capture, devices, std::move(services));
    EXPECT_FALSE(drafter.canDraft()) << "the model is asked about at the first request, not before";
    drafter.setAsk(QStringLiteral("  a demo of the billing page \n"));
    drafter.submit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return drafter.canDraft(); }, 5000));

    drafter.draftScript();
    drafter.draftScript(); // a second press while drafting starts nothing
    EXPECT_TRUE(drafter.drafting());
    model->released = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !drafter.drafting(); }, 5000));
    EXPECT_EQ(model->asked, 1);
    EXPECT_TRUE(model->lastPrompt.contains(QStringLiteral("- a demo of the billing page")));
    // The answer as a script: blank lines emptied, the carriage return gone.
    EXPECT_EQ(scripts, QStringList{"Welcome to the billing page.\n\nHere is how to export a report.\nThat's all."});
    EXPECT_TRUE(recorder->showTeleprompter);
    EXPECT_EQ(drafter.draftNote(), QStringLiteral("Drafted a 3-line script in Notes."));

    drafter.submit();
    EXPECT_EQ(drafter.draftNote(), std::nullopt) << "each request clears the note";
    model->answer.clear();
    drafter.draftScript();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !drafter.drafting(); }, 5000));
    EXPECT_EQ(scripts.size(), 1);
    EXPECT_EQ(drafter.draftNote(), QStringLiteral("Couldn't draft a script this time."));

    drafter.setAsk(QStringLiteral("   "));
    drafter.draftScript();
    EXPECT_FALSE(drafter.drafting()) << "nothing typed, nothing drafted";
}

TEST_F(HubAskTest, ASearchRequestSetsTheQueryAndATakeRequestTheType) {
    ask.setAsk(QStringLiteral("find the billing shot"));
    ask.submit();
    EXPECT_TRUE(ask.findQuery().has_value());
    EXPECT_EQ(ask.reply(), std::nullopt);

    ask.setAsk(QStringLiteral("a tutorial about exporting reports"));
    ask.submit();
    EXPECT_EQ(ask.findQuery(), std::nullopt);
    ASSERT_TRUE(ask.reply());
    EXPECT_EQ(ask.selectedTypeID(), ask.reply()->typeID);
}

TEST_F(HubAskTest, StartingFromATypeSetsTheRecorderUpAndOpensTheHUD) {
    // A display type moves a window target to the main screen, but keeps another screen.
    recorder->options.target = CaptureTarget::window(42);
    HubIntent intent{QStringLiteral("type.demo"), false, false, QStringLiteral("Exporting reports")};
    preset.useCamera = true;
    ask.start(typeWith(ProjectType::Capture::display), intent);
    EXPECT_EQ(target(), CaptureTarget::display(7));
    EXPECT_EQ(recorder->options.cameraID, std::nullopt); // the request's "no camera" wins
    EXPECT_EQ(recorder->projectTitle, QStringLiteral("Exporting reports"));
    EXPECT_EQ(recorder->projectTypeID, QStringLiteral("type.demo"));
    EXPECT_EQ(hudOpened, 1);
    EXPECT_TRUE(picks.empty());

    recorder->options.target = CaptureTarget::display(9);
    ask.start(typeWith(ProjectType::Capture::display), std::nullopt);
    EXPECT_EQ(target(), CaptureTarget::display(9));
    EXPECT_EQ(recorder->projectTitle, std::nullopt);
    EXPECT_TRUE(recorder->options.cameraID.has_value()); // the preset's camera without a wish

    // A window type asks the HUD to pick only when the target is no window yet.
    ask.start(typeWith(ProjectType::Capture::window), std::nullopt);
    recorder->options.target = CaptureTarget::window(42);
    ask.start(typeWith(ProjectType::Capture::window), std::nullopt);
    EXPECT_EQ(picks, std::vector<Source>{Source::window});

    // The script opens only under its exact file name.
    ProjectType scripted = typeWith(ProjectType::Capture::current);
    scripted.scriptName = QStringLiteral("Launch.md");
    ask.start(scripted, std::nullopt);
    EXPECT_FALSE(recorder->showTeleprompter);
    scripted.scriptName = QStringLiteral("launch.md");
    ask.start(scripted, std::nullopt);
    EXPECT_TRUE(recorder->showTeleprompter);
}

} // namespace
} // namespace vistrel
