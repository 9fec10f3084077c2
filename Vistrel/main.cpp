#include "Render/frame/FrameMemory.h"
#include "Render/platform/PhraseRecognizer.h"
#include "Render/platform/SpeechStream.h"
#include "Vistrel/AppBackends.h"
#include "Vistrel/brands/BrandLibrary.h"
#include "Vistrel/capture/MonoDownmix.h"
#include "Vistrel/cloud/VistrelCloud.h"
#include "Vistrel/design/controls/KeyboardActivation.h"
#include "Vistrel/design/theme/AppStyle.h"
#include "Vistrel/design/theme/FontWarmUp.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "Vistrel/design/theme/UITesting.h"
#include "Vistrel/design/windows/WindowsAside.h"
#include "Vistrel/hub/PresetLibrary.h"
#include "Vistrel/hub/window/ChooserMenu.h"
#include "Vistrel/onboarding/OnboardingPresenter.h"
#include "Vistrel/platform/FileReveal.h"
#include "Vistrel/platform/ScreenGrabber.h"
#include "Vistrel/recording/WidgetTakeWindows.h"
#include "Vistrel/recording/gif/GIFCapture.h"
#include "Vistrel/recording/hud/BootChirp.h"
#include "Vistrel/recording/hud/HUDController.h"
#include "Vistrel/recording/hud/HUDPhotoMode.h"
#include "Vistrel/recording/hud/RecordingPill.h"
#include "Vistrel/recording/hud/VoiceCommands.h"
#include "Vistrel/recording/overlays/DisplayScreens.h"
#include "Vistrel/recording/overlays/PanelPlacement.h"
#include "Vistrel/recording/overlays/RecordingControlBar.h"
#include "Vistrel/recording/overlays/RecordingFurniture.h"
#include "Vistrel/recording/panel/RecordPanelWindow.h"
#include "Vistrel/recording/panel/Relaunch.h"
#include "Vistrel/recording/panel/ScreenAreaChoice.h"
#include "Vistrel/recording/scripts/ControllerScriptRecorder.h"
#include "Vistrel/recording/scripts/ScriptRunner.h"
#include "Vistrel/services/AppLanguage.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/services/Diagnostics.h"
#include "Vistrel/services/HotKeys.h"
#include "Vistrel/services/PackageManagedUpdater.h"
#include "Vistrel/services/TellingSettingsSuite.h"
#include "Vistrel/services/Permissions.h"
#include "Vistrel/services/Updater.h"
#include "Vistrel/shell/AppDelegate.h"
#include "Vistrel/shell/AppIdentity.h"
#include "Vistrel/shell/AppRecorder.h"
#include "Vistrel/shell/AppTranslations.h"
#include "Vistrel/shell/ControllerRecorder.h"
#include "Vistrel/shell/HotKeyActions.h"
#include "Vistrel/shell/HubWindow.h"
#include "Vistrel/shell/LaunchPool.h"
#include "Vistrel/shell/LaunchRecovery.h"
#include "Vistrel/shell/ShellApplication.h"
#include "Vistrel/shell/ShellCommands.h"
#include "Vistrel/shell/SingleInstance.h"
#include "Vistrel/shell/TeleprompterScripts.h"
#include "Vistrel/shell/TerminationSignals.h"
#include "Vistrel/shell/Toast.h"
#include "Vistrel/shoteditor/ShotEditorWindows.h"
#include "Vistrel/shotlibrary/ShotPins.h"
#include "Vistrel/shots/ShotDesk.h"
#include "Vistrel/studio/sheets/EditorTour.h"
#include "Vistrel/support/LaunchStages.h"
#include "Vistrel/teleprompter/NotesPanelWindow.h"
#include "Vistrel/teleprompter/Teleprompter.h"
#include "Vistrel/teleprompter/VoiceFollower.h"
#include "VistrelCore/assistant/NiloDefaultsMigration.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/library/ProjectTypeStore.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/ShotBrandKits.h"
#include "VistrelCore/shots/ShotPresetLooks.h"
#include "VistrelCore/support/BackgroundWork.h"

#include <QApplication>
#include <QScopeGuard>
#include <QLocale>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSessionManager>
#include <QStringList>
#include <QWidget>

int main(int argc, char* argv[]) {
    using namespace vistrel;
    markLaunchStage("main");
    shareThreadHeaps();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QStringList messages = SingleInstance::messagesFor(arguments, QDir::currentPath());
    // A relaunch starts while the old instance is still quitting: wait for it to let go of the
    // socket, or this launch would hand itself to the instance that is going away.
    if (const std::optional<qint64> previous = SingleInstance::relaunchedFrom(arguments))
        SingleInstance::waitForRelease(*previous);
    // A running instance takes the links and files; this launch is done.
    if (SingleInstance::forward(messages)) return 0;

    readFontConfigurationEarly();
    // The main loop is Qt's own, not GLib's: libatspi puts each application's bus on GLib's
    // default context, where only the look-ups' lock may handle it (AtspiSession), never the
    // main thread beside them. A desktop theme's native dialogs would need GLib's loop, so the
    // app's dialogs are its own.
    qputenv("QT_NO_GLIB", "1");
    QApplication app(argc, argv);
    markLaunchStage("application");
    // Made first and so destroyed last: no pooled job outlives the objects below or the application.
    BackgroundWork backgroundWork(app);
    LaunchPool::narrow();
    readInstalledFontsOnPool();
    AppIdentity::apply(app);
    installAppTranslations(app);
    // A setting that cannot be stored is said, wherever it was changed and on whichever thread.
    const auto tellUnsaved = [&app](const QString& text) {
        QMetaObject::invokeMethod(
            &app, [text] { Toast::shared().show(text, Toast::Tone::problem, std::nullopt, 4); }, Qt::QueuedConnection);
    };
    installStandardSettingsSuite(std::make_shared<TellingSettingsSuite>(standardSettingsSuite(), tellUnsaved));
    installSharedSettingsSuite(std::make_shared<TellingSettingsSuite>(sharedSettingsSuite(), tellUnsaved));
    AppLanguage::apply(app, *standardSettingsSuite());
    AppStyle::install(app, ThemeStore::shared());
    KeyboardActivation::install(app);
    SingleInstance instance;
    if (!instance.listen()) {
        // Another instance started at the same moment: hand it the request after all.
        if (SingleInstance::forward(messages)) return 0;
        qWarning("vistrel: running without the single-instance socket");
    }

    // Declared before the shell, so they outlive the recorder it owns.
    const bool uiTesting = isUITesting();
    // Settings renamed since an earlier version keep their values.
    NiloDefaultsMigration::run(*standardSettingsSuite());
    AppState state(standardSettingsSuite(), uiTesting, nullptr);
    // Every desktop backend, built here only and handed to the rest as platform interfaces.
    AppBackends backends;
    // From the start and for as long as the app runs: an application that builds its elements
    // only for assistive technology (a browser opened before a take) has them by the first click.
    backends.elementLocator().exposeTrees();
    const auto restoreTrees = qScopeGuard([&backends] { backends.elementLocator().restoreTrees(); });
    // The cloud client keeps its token in the desktop's keyring; Qt Network waits for its first request.
    VistrelCloud::install({.keychain = backends.keychain()});
    Permissions::setSession(backends.session());
    Toast::shared().setCompositing(&backends.compositing());
    WidgetTakeWindows takeWindows;
    Permissions permissions(backends.permissionProbes());
    HotKeys hotKeys(standardSettingsSuite(), backends.hotKeyGrabber());
    // The take's panels and tray item; declared before the recorder, which uses them to its end.
    RecordingFurniture furniture([&backends] { return backends.grabber().displays(); }, backends.compositing(),
                                 [&hotKeys](HotKeys::Action action) { return hotKeys.hint(action); });
    RecordingController::Environment recording;
    backends.fill(recording);
    auto recorder = std::make_unique<ControllerRecorder>(AppRecorder::make(
        std::move(recording), backends.grabber(), takeWindows, furniture, permissions, hotKeys, state));
    RecordingController& controller = recorder->controller();
    state.setRecorder(&controller);
    // The package manager installs new versions; a relaunch would still wait for a running take.
    Updater updater(std::make_unique<PackageManagedUpdater>(), &controller);
    ShellApplication shell(uiTesting, std::move(recorder), &state,
                           {.windows = &backends.grabber(),
                            .devices = &backends.devices(),
                            .permissions = backends.permissionProbes().get(),
                            .reveal = backends.fileReveal(),
                            .notifications = backends.notifications(),
                            .audioOutput = [&backends] { return backends.makeAudioOutput(); },
                            .folderWatcher = backends.folderWatcher(),
                            .pinClicks = backends.session() == SessionKind::wayland
                                             ? std::function<std::unique_ptr<InputEventSource>()>()
                                             : [&backends] { return backends.makeClickWatch(); },
                            .launcher = &backends.launcher()});
    markLaunchStage("shell made");
    shell.setUpdater(updater);
    shell.setOrganizerBackends(backends.powerSource(), backends.languageModel());
    shell.setSettingsParts({.settings = standardSettingsSuite(),
                            .hotKeys = &hotKeys,
                            .permissions = &permissions,
                            .recorderIdle = [&controller] { return !controller.isTakeRunning(); },
                            .relaunch =
                                [&shell] {
                                    Relaunch::relaunchApplication(QCoreApplication::applicationFilePath(),
                                                                  SingleInstance::relaunchArguments(),
                                                                  [&shell] { shell.delegate().requestQuit(); });
                                },
                            .revealFolder = [reveal = backends.fileReveal()](const QString& folder) {
                                if (reveal) reveal->reveal(folder);
                            },
                            .languageModel = backends.languageModel(),
                            .keychain = backends.keychain(),
                            .cloud = &VistrelCloud::shared()});
    // Recording scripts drive the desktop with synthetic input and find elements over AT-SPI.
    ControllerScriptRecorder scriptRecorder(controller, backends.grabber(), standardSettingsSuite());
    ScriptRunner scriptRunner({&scriptRecorder, &backends.launcher(), &backends.syntheticEvents(),
                               &backends.accessibleTree(),
                               [&state](const QString& text) { state.setNotice(text); }});
    shell.setScriptRunner(scriptRunner);
    furniture.setScriptRunner(&scriptRunner);

    // The record panel: how a take is set up and started.
    // The notes follow the voice: the take's microphone while recording, a stream of the
    // follower's own while rehearsing. The recogniser loads on the follower's thread at first use.
    // Made before the teleprompter, which stops it as it closes.
    VoiceFollower follower({.installed = [] { return SpeechStream::systemInstalled(); },
                            .devices = &backends.devices(),
                            .microphone = [&controller] { return controller.options.microphoneID; }});
    Teleprompter teleprompter(standardSettingsSuite());
    teleprompter.setHooks(
        {.follower = &follower,
         .microphoneAllowed = [&permissions] { return permissions.check(PermissionKind::microphone); },
         .recognises = [](QLocale::Language language) { return language == SpeechStream::systemLanguage(); },
         .makePanel =
             [](Teleprompter& model) -> QWidget* {
                 // Clear of the take's pill and of the classic bar, whichever the take shows.
                 const auto takeControls = [](const QRect& available) {
                     return PanelPlacement::controlBar(available, RecordingPill::kSize)
                         .united(PanelPlacement::controlBar(available, RecordingControlBar::kSize));
                 };
                 return new NotesPanelWindow(model, standardSettingsSuite(), {.keepClear = takeControls});
             },
         .displayArea =
             [&backends](std::uint32_t display) -> std::optional<QRect> {
                 for (const ScreenDisplay& screen : backends.grabber().displays())
                     if (screen.id == display) return screen.frame;
                 return std::nullopt;
             },
         .languageModel = backends.languageModel(),
         .report = [](const QString& message) { Toast::shared().show(message, Toast::Tone::problem, std::nullopt, 4); }});
    // The Hub's Scripts page and search results list the teleprompter's scripts.
    TeleprompterScripts teleprompterScripts(teleprompter);
    shell.hub().view().hub().setNotesScripts(&teleprompterScripts);
    QObject::connect(&controller, &RecordingController::notesToggled, &teleprompter,
                     [&teleprompter](bool on) { on ? teleprompter.show() : teleprompter.close(); });
    controller.takeHooks = {
        .started =
            [&teleprompter, &controller](std::optional<std::uint32_t> display, bool hasMic) {
                teleprompter.beginTake(controller.showTeleprompter, display, hasMic);
                if (hasMic) teleprompter.setRecorderMicConnected(true);
            },
        .microphone =
            [&follower](const AudioSample& sound) {
                if (follower.source() != VoiceFollower::Source::recorder) return;
                std::vector<float> mono;
                appendMonoDownmix(sound, SpeechStream::kSampleRate, mono);
                follower.append(mono);
            },
        .ended =
            [&teleprompter](const std::optional<QString>& package) {
                teleprompter.close();
                if (package) teleprompter.endTake(*package);
                teleprompter.takeEnded();
            },
        .captured = [&teleprompter] { teleprompter.takeCaptured(); }};
    const DisplayScreens areaScreens([&backends] { return backends.grabber().displays(); });
    // The record panel's "Open HUD" goes back to the console it was opened from. The panel is made
    // when the HUD first asks for it, not on the way to the first window.
    std::unique_ptr<RecordPanelWindow> recordPanel;
    RecordPanel::Services panelServices{
        .model = {.recorder = controller,
                  .grabber = backends.grabber(),
                  .devices = backends.devices(),
                  .phones = &backends.deviceScreens(),
                  .sizer = &backends.windowSizer(),
                  .selectArea = screenAreaChoice(areaScreens, backends.compositing())},
        .teleprompter = &teleprompter,
        .shortcutLabel = [&hotKeys](HotKeys::Action action) { return hotKeys.hint(action); },
        .microphoneAvailable =
            [&permissions] { return permissions.check(PermissionKind::microphone); },
        // Read from the store each time, so a preset saved in the Studio is listed at once.
        .presets = [] { return PresetStore().allPresets(); },
        .defaultPresetID = [] { return PresetStore().defaultPresetID(); },
        .makeDefaultPreset = [&shell](const QString& id) { shell.presets().makeDefault(id); },
        .importPresets = [&shell](const QStringList& files) { return shell.presets().importFiles(files); },
        .managePresets = [&shell] { shell.showSettings(QStringLiteral("settings.presets")); },
        .openHUD =
            [&shell, &recordPanel] {
                if (recordPanel) recordPanel->hide();
                shell.openHUD();
            },
        .relaunch =
            [&shell] {
                Relaunch::relaunchApplication(QCoreApplication::applicationFilePath(), SingleInstance::relaunchArguments(),
                                              [&shell] { shell.delegate().requestQuit(); });
            },
        .compact = false};
    const auto openRecordPanel = [&recordPanel, &panelServices] {
        if (!recordPanel)
            recordPanel = std::make_unique<RecordPanelWindow>(std::move(panelServices), OwnWindows::shared());
        recordPanel->open();
    };

    // The Hub's capture choices and ask box write into the same recorder; a window, an area or a
    // device is picked in the HUD, made further down.
    QPointer<HUDController> hudController;
    GIFCapture* gifCapture = nullptr;
    shell.hub().view().hub().attachRecorder(
        {.recorder = controller,
         .grabber = backends.grabber(),
         .devices = backends.devices(),
         .phones = &backends.deviceScreens(),
         .settings = standardSettingsSuite(),
         .isGranted =
             [&permissions](PermissionKind kind) { return permissions.check(kind); },
         .popUpMenu = &popUpChooserMenu,
         .selectArea = screenAreaChoice(areaScreens, backends.compositing()),
         .showNotice = [&state](const QString& text) { state.setNotice(text); },
         .recordGIF = [&gifCapture] { if (gifCapture) gifCapture->start(); },
         .takeShot = [&shell](ShotCaptureMode mode) { shell.takeShot(mode); },
         .captureText = [&shell] { shell.captureText(); },
         .shortcutLabel = [&hotKeys](HotKeys::Action action) { return hotKeys.hint(action); }},
        {.types = {},
         .preset =
             [](const QString& id) {
                 const PresetStore presets;
                 return presets.preset(id).value_or(presets.defaultPreset());
             },
         .openScript =
             [&teleprompter](const QString& name) { return teleprompter.openNamed(name); },
         .openHUD = [&shell] { shell.openHUD(); },
         .pickInHUD =
             [&hudController](HubCapture::Source source) {
                 if (!hudController) return;
                 hudController->show();
                 HUDModel& model = hudController->model();
                 switch (source) {
                 case HubCapture::Source::window: model.choose(HUDModel::Mode::window); break;
                 case HubCapture::Source::area: model.choose(HUDModel::Mode::area); break;
                 case HubCapture::Source::phone: model.choices().setMode(HUDModel::Mode::phone); break;
                 case HubCapture::Source::display: model.choices().setMode(HUDModel::Mode::display); break;
                 }
             },
         .beep = [] { QApplication::beep(); },
         .languageModel = backends.languageModel(),
         .createScript =
             [&teleprompter](const QString& text) {
                 teleprompter.createScript(text);
                 teleprompter.show();
             }});
    // Again whenever a binding changes or the desktop refuses one.
    const auto showHubShortcuts = [&shell, &hotKeys] {
        shell.hub().view().setShortcutLabels({.hud = hotKeys.hint(HotKeys::Action::showHUD),
                                              .record = hotKeys.hint(HotKeys::Action::toggleRecording),
                                              .shotArea = hotKeys.hint(HotKeys::Action::shotArea),
                                              .shotScrolling = hotKeys.hint(HotKeys::Action::shotScrolling)});
    };
    showHubShortcuts();
    QObject::connect(&hotKeys, &HotKeys::bindingsChanged, &shell, showHubShortcuts);
    QObject::connect(&hotKeys, &HotKeys::conflictsChanged, &shell, showHubShortcuts);
    // The recorder HUD: where a take is set up and started; the record panel keeps the options
    // the console leaves out. Takes run in the pill unless the user chose the classic bar.
    const std::shared_ptr<FileReveal> reveal = backends.fileReveal();
    VoiceCommands voice({.devices = &backends.devices(),
                         .recognizer = PhraseRecognizer::system(VoiceCommands::phrases()),
                         .settings = standardSettingsSuite(),
                         .microphone = [&controller] { return controller.options.microphoneID; }});
    BootChirp chirp(standardSettingsSuite(), [&backends] { return backends.makeAudioOutput(); });
    GIFCapture gif({.recorder = controller,
                    .selectArea = screenAreaChoice(areaScreens, backends.compositing()),
                    .toast =
                        [](const QString& message, GIFCapture::Tone tone, double seconds) {
                            const Toast::Tone shown = tone == GIFCapture::Tone::info      ? Toast::Tone::info
                                                      : tone == GIFCapture::Tone::success ? Toast::Tone::success
                                                                                          : Toast::Tone::problem;
                            Toast::shared().show(message, shown, std::nullopt, seconds);
                        },
                    .notice = [&state](const QString& text) { state.setNotice(text); },
                    .libraryChanged = [&state] { state.libraryChanged(); },
                    .beep = [] { QApplication::beep(); }});
    gifCapture = &gif;
    HUDController hud({.model = {.choices = {.recorder = controller,
                                             .grabber = backends.grabber(),
                                             .devices = backends.devices(),
                                             .phones = &backends.deviceScreens(),
                                             .sizer = &backends.windowSizer(),
                                             .selectArea = screenAreaChoice(areaScreens, backends.compositing())},
                                 .permissions = &permissions,
                                 .settings = standardSettingsSuite(),
                                 .presets = [] { return PresetStore().allPresets(); },
                                 .defaultPreset = [] { return PresetStore().defaultPreset(); }},
                       .windows = &backends.grabber(),
                       .compositing = &backends.compositing(),
                       .screens = &areaScreens,
                       .shortcutLabel = [&hotKeys](HotKeys::Action action) { return hotKeys.hint(action); },
                       .openSettings = [&shell] { shell.commands().settings->trigger(); },
                       .reveal = reveal.get(),
                       .captureText = [&shell] { shell.captureText(); },
                       .moreOptions = openRecordPanel,
                       .voice = &voice,
                       .recordGIF = [&gif] { gif.start(); },
                       .reportIssue = [&shell] { shell.commands().reportIssue->trigger(); },
                       .chirp = &chirp,
                       .takeShot = [&shell](ShotCaptureMode mode) { shell.takeShot(mode); }});
    hudController = &hud;
    shell.setHUD(hud);
    // Photo mode is one choice of the Hub and the HUD: the Hub's switch follows the console's P
    // (and the console reads the Hub's choice each time it opens).
    if (HubCapture* capture = shell.hub().view().hub().capture(); capture && hud.photo())
        QObject::connect(hud.photo(), &HUDPhotoMode::changed, capture, &HubCapture::changed);
    // A new default look reaches the next take at once, wherever it was chosen.
    // A shot that follows a preset's look is drawn with that look everywhere, as the presets are now.
    const auto installPresetLooks = [&shell] { ShotPresetLooks::install(ShotPresetLooks::over(shell.presets().presets())); };
    installPresetLooks();
    QObject::connect(&shell.presets(), &PresetLibrary::changed, &shell, installPresetLooks);
    QObject::connect(&shell.presets(), &PresetLibrary::changed, &hud,
                     [&hud] { hud.model().followDefaultPreset(); });
    // A shot's watermark is drawn from the user's kits in every picture of it, as in an export.
    const auto installBrandKits = [] {
        const BrandLibrary& brands = BrandLibrary::shared();
        ShotBrandKits::install({brands.kits(), brands.defaultID()});
    };
    installBrandKits();
    QObject::connect(&BrandLibrary::shared(), &BrandLibrary::changed, &shell, installBrandKits);
    // Our windows that step aside for a capture come back stacked as they were.
    WindowsAside::setStack(backends.windowStack());
    // Shots: every entry point (hot keys, tray, links, D-Bus, HUD) ends in the shot desk. A saved
    // shot opens in the shot editor from the capsule's Mark up.
    ShotDesk shots({.grabber = backends.grabber(),
                    .compositing = backends.compositing(),
                    .screens = areaScreens,
                    .pointer = &backends.pointerSnapshot(),
                    .elements = &backends.elementLocator(),
                    .input = &backends.syntheticEvents(),
                    .holdKeys =
                        [&hotKeys](std::function<void(ShotCapturer::HeldKey)> heard) {
                            // Escape and Return by their stored key positions.
                            constexpr std::uint32_t kEscape = 53, kReturn = 36;
                            hotKeys.registerSessionKeys(
                                {{kEscape, [heard] { heard(ShotCapturer::HeldKey::escape); }},
                                 {kReturn, [heard] { heard(ShotCapturer::HeldKey::confirm); }}});
                        },
                    .releaseKeys = [&hotKeys] { hotKeys.unregisterSessionKeys(); },
                    .audioOutput = [&backends] { return backends.makeAudioOutput(); },
                    .openShot = &ShotEditorWindows::open,
                    .askAboutShot = &ShotEditorWindows::openAsking,
                    .togglePin =
                        [&shell](const ShotPackage& package, const Shot& shot) {
                            if (shell.pins().isPinned(shot.id)) shell.pins().unpin(shot.id);
                            else shell.pins().pin(package, shot);
                        },
                    .isPinned = [&shell](const QUuid& id) { return shell.pins().isPinned(id); },
                    .defaultBrand = [] { return std::optional(BrandLibrary::shared().defaultKit()); },
                    .fromVideo = [&shell] { shell.offerFramesFromVideo(); },
                    .report =
                        [&state](const QString& message) {
                            state.setNotice(message);
                            Toast::shared().show(message, Toast::Tone::problem, std::nullopt, 4);
                        },
                    .libraryChanged = [&state] { state.libraryChanged(); },
                    .uiTesting = uiTesting});
    shell.setShots(shots);
    furniture.controlBar().setStyle([] {
        const std::optional<QString> style = standardSettingsSuite()->text(QStringLiteral("recorder.style"));
        return style == QStringLiteral("classic") ? RecordingControlBar::Style::classic
                                                  : RecordingControlBar::Style::pill;
    });

    shell.setEditorOptions([&hotKeys, &backends] {
        StudioWindow::Options options;
        options.audio = backends.makeAudioOutput();
        options.reveal = backends.fileReveal();
        options.folderWatcher = backends.folderWatcher();
        options.captionTranslator = backends.captionTranslator();
        options.languageModel = backends.languageModel();
        options.keychain = backends.keychain();
        options.hotKeyLabel = [&hotKeys](HotKeys::Action action) { return hotKeys.hint(action); };
        options.tourOpensByItself = &EditorTour::opensByItself;
        return options;
    });
    // The welcome tour, over the Hub at the first launch and from Help › Show Welcome Tour. Its
    // trial take borrows the recorder; its trial shot is a display shot.
    OnboardingPresenter onboarding(
        state, permissions,
        {.recorder = &controller,
         .takeShot =
             [&shots](std::function<void(bool saved)> done) {
                 if (!shots.take({.mode = ShotCaptureMode::display}, done)) done(false);
             },
         .showHub = [&shell] { shell.showHub(); },
         .libraryChanged = [&state] { state.libraryChanged(); },
         .mainDisplay = [&backends] { return ScreenDisplay::mainID(backends.grabber().displays()); },
         .isGranted =
             [&permissions](PermissionKind kind) { return permissions.check(kind); },
         .projectTypes = [] { return ProjectTypeStore().allTypes(); },
         .announce = {}},
        [&shell] { return &shell.hub(); });

    // Crash and hang reports list the kinds of windows on screen, never their titles (which name
    // projects and shots).
    Diagnostics::shared().setWindowList([] {
        QStringList windows;
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                windows << (QString::fromLatin1(window->metaObject()->className()) + u' ' + window->objectName()).trimmed();
        return windows;
    });
    // Interrupted takes are repaired before the hot keys can start a new one.
    QObject::connect(&shell.delegate(), &AppDelegate::launched, &shell, [&](bool fullLaunch) {
        if (!fullLaunch) return;
        // The stored opt-in starts the crash and hang reports; the folder is pruned either way.
        Diagnostics::shared().launch();
        const std::optional<ProjectPackage> running = controller.package();
        LaunchRecovery::run(ProjectStore::projectsRoot(),
                            running ? std::optional<QString>(running->url) : std::nullopt, &shell,
                            [&](const LaunchRecovery::Outcome& outcome) {
                                // A recovered or set-aside take changed its package: its card
                                // shows its length and picture, or goes.
                                if (outcome.notice) {
                                    state.setNotice(outcome.notice);
                                    state.libraryChanged();
                                }
                                // The first recovered take opens, saying what happened to it.
                                if (outcome.firstRecovered) {
                                    if (outcome.notice) state.setTakeNotice(AppState::TakeNotice{*outcome.firstRecovered, *outcome.notice});
                                    state.openNewPackage(*outcome.firstRecovered);
                                }
                                registerHotKeyActions(hotKeys, shell.delegate());
                            });
    });
    QObject::connect(&instance, &SingleInstance::messagesReceived, &shell, &ShellApplication::receive);
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &shell.delegate(),
                     &AppDelegate::requestQuit);
    QObject::connect(
        &app, &QGuiApplication::commitDataRequest, &shell.delegate(),
        [&shell](QSessionManager&) { shell.delegate().requestQuit(); }, Qt::DirectConnection);
    shell.start();
    markLaunchStage("hub shown");
    if (!(messages.size() == 1 && messages.front() == SingleInstance::activateMessage))
        shell.receive(messages);
    return QApplication::exec();
}
