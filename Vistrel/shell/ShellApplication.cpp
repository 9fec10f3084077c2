#include "Vistrel/shell/ShellApplication.h"

#include "Render/frame/DrawnArt.h"
#include "Render/frame/FrameMemory.h"
#include "Render/platform/TextRecognizer.h"
#include "Vistrel/brands/BrandLibrary.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "Vistrel/design/theme/ThemedFileDialog.h"
#include "Vistrel/platform/CaptureDevices.h"
#include "Vistrel/platform/FileReveal.h"
#include "Vistrel/shoteditor/ShotEditorWindows.h"
#include "Vistrel/shoteditor/ShotVideoSheet.h"
#include "Vistrel/shots/ShotSettings.h"
#include "Vistrel/platform/PermissionProbes.h"
#include "Vistrel/platform/ScreenGrabber.h"
#include "Vistrel/recording/hud/HUDController.h"
#include "Vistrel/recording/hud/HUDPanel.h"
#include "Vistrel/recording/panel/RecordPanelWindow.h"
#include "Vistrel/recording/panel/WindowPicker.h"
#include "Vistrel/platform/ApplicationLauncher.h"
#include "Vistrel/recording/scripts/RemoteCaptureNotice.h"
#include "Vistrel/recording/scripts/ScriptRunner.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/sync/PackageSync.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/exporting/ExportNotifier.h"
#include "Vistrel/exporting/FinishChime.h"
#include "Vistrel/shots/ShotDesk.h"
#include "Vistrel/studio/tools/SoundPreviewPlayer.h"
#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/design/windows/ShownWindowsDrawn.h"
#include "Vistrel/design/windows/WindowScreenFitter.h"
#include "Vistrel/design/windows/WindowStateMemory.h"
#include "Vistrel/design/windows/WindowStacking.h"
#include "Vistrel/design/windows/WindowsAside.h"
#include "Vistrel/exporting/ExportQueueView.h"
#include "Vistrel/services/ShortcutCommand.h"
#include "Vistrel/services/TakeActivity.h"
#include "Vistrel/services/Updater.h"
#include "Vistrel/shell/AlertConsentPrompt.h"
#include "Vistrel/shell/AppDelegate.h"
#include "Vistrel/shell/AppIntents.h"
#include "Vistrel/shell/AppIntentsBus.h"
#include "Vistrel/shell/FromVideoMenu.h"
#include "Vistrel/library/Organizer.h"
#include "Vistrel/shell/HubWindow.h"
#include "Vistrel/shell/IdleRecorder.h"
#include "Vistrel/shell/LaunchPool.h"
#include "Vistrel/shell/OwnWindowTracker.h"
#include "Vistrel/shell/ScreenAreaSelector.h"
#include "Vistrel/shell/ScriptFileReader.h"
#include "Vistrel/shell/SettingsWindow.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/PresetLibrary.h"
#include "Vistrel/platform/LanguageModel.h"
#include "Vistrel/platform/PowerSource.h"
#include "Vistrel/shell/HotKeyActions.h"
#include "Vistrel/shell/HelpSite.h"
#include "Vistrel/shell/IssueReport.h"
#include "Vistrel/shell/LibraryCheckNotice.h"
#include "Vistrel/shell/ShellCommands.h"
#include "Vistrel/shell/ShellRecorder.h"
#include "Vistrel/shell/SingleInstance.h"
#include "Vistrel/shell/TextCapture.h"
#include "Vistrel/shell/Toast.h"
#include "Vistrel/shell/TrayIcon.h"
#include "Vistrel/shell/TrayPanel.h"
#include "Vistrel/shell/UrlRequestHandler.h"
#include "Vistrel/shotlibrary/PrivateTempFolder.h"
#include "Vistrel/shotlibrary/ShotPins.h"
#include "Vistrel/studio/props/PropThumbs.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "Vistrel/support/LaunchStages.h"
#include "Vistrel/webshot/WebCaptureSheet.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/ShotStore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace vistrel {

namespace {

// Shows files in the desktop's file manager when it has one.
std::function<void(const QString&)> revealer(const std::shared_ptr<FileReveal>& reveal) {
    if (!reveal) return {};
    return [reveal](const QString& path) { reveal->reveal(path); };
}

// The Hub's options: the desktop's dialogs and file manager, the pins its shot cards use and the
// way back from a frame shot to its recording.
HubView::Options hubOptions(const ShellApplication::Desktop& desktop, ShotPins& pins,
                            std::function<void(const ShotSource&)> openSource) {
    HubView::Options options{.dialogs = HubDialogs::desktop(revealer(desktop.reveal)), .folderWatcher = desktop.folderWatcher};
    options.shots.openSource = std::move(openSource);
    options.shots.open = &ShotEditorWindows::open;
    options.shots.pin = [&pins](const ShotPackage& package, const Shot& shot) { pins.pin(package, shot); };
    options.shots.unpin = [&pins](const QUuid& id) { pins.unpin(id); };
    options.shotPinned = [&pins](const QUuid& id) { return pins.isPinned(id); };
    options.shots.makeVideo = [](const ShotPackage& package, const Shot& shot) {
        ShotVideoSheet::present(package, shot, std::nullopt);
    };
    return options;
}

bool askCancelExports(int running) {
    QMessageBox question;
    question.setIcon(QMessageBox::Warning);
    question.setText(AppDelegate::cancelExportsQuestion(running));
    question.setInformativeText(
        QObject::tr("Exports in progress will be cancelled and their partial files removed."));
    QPushButton* keep = question.addButton(QObject::tr("Keep Exporting"), QMessageBox::RejectRole);
    question.addButton(QObject::tr("Quit"), QMessageBox::AcceptRole);
    question.setDefaultButton(keep);
    question.setEscapeButton(keep);
    question.exec();
    return question.clickedButton() &&
           question.buttonRole(question.clickedButton()) == QMessageBox::AcceptRole;
}

} // namespace

ShellApplication::ShellApplication(bool uiTesting, std::unique_ptr<ShellRecorder> recorder, AppState* state,
                                   Desktop desktop, QObject* parent)
    : QObject(parent), uiTesting_(uiTesting), ownWindows_(std::make_unique<OwnWindowTracker>()),
      ownState_(state ? nullptr : std::make_unique<AppState>(standardSettingsSuite(), uiTesting, nullptr)),
      state_(state ? state : ownState_.get()), desktop_(desktop),
      recorder_(recorder ? std::move(recorder) : std::make_unique<IdleRecorder>()),
      commands_(std::make_unique<ShellCommands>()),
      pins_(std::make_unique<ShotPins>(uiTesting ? QDir(ProjectStore::projectsRoot()).filePath(QStringLiteral("pins-uitest.json"))
                                                 : ShotPins::defaultFile())),
      hub_(std::make_unique<HubWindow>(*state_, hubOptions(desktop_, *pins_, [this](const ShotSource& source) { openShotSource(source); }))),
      // Once no Studio shows frames, the art they were drawn from and the props gallery's tiles go
      // too: only at the give-back, after the jobs a closed Studio leaves on the pool (its
      // project's new thumbnail) have drawn.
      freedMemory_(FreedMemoryRelease::Options{.giveBack = [this] {
          const bool studioLeft = std::any_of(editors_.cbegin(), editors_.cend(),
                                              [](const QPointer<StudioWindow>& open) { return !open.isNull(); });
          if (!studioLeft) {
              dropDrawnArt();
              PropThumbs::shared().dropAll();
          }
          giveBackFreedMemory();
      }}) {
    connect(pins_.get(), &ShotPins::changed, this, [this] { hub_->view().hub().shots().pinsChanged(); });
    // Where takes show our windows too (Wayland), pinned shots leave the screen while one runs.
    if (desktop_.windows && !desktop_.windows->keepsOwnWindowsOut())
        connect(recorder_.get(), &ShellRecorder::stateChanged, this,
                [this] { pins_->setHiddenForTake(!recorder_->isIdle()); });
    pins_->setClickWatch(desktop_.pinClicks);
    pins_->restore(ShotStore::folderURL());
    hub_->view().hub().organizer().setOpenShotRetitler([](const QString& packagePath, const QString& title) {
        return ShotEditorWindows::retitle(packagePath, title, ShotEditorModel::OutsideTitle::smartName);
    });
    // The organiser reads a whole take (its frames and sound) for each item it organises.
    connect(&hub_->view().hub().organizer(), &Organizer::jobEnded, this, [this] { freedMemory_.request(); });
    ShotVideoSheet::setEnvironment({.settings = standardSettingsSuite(),
                                    .reveal = revealer(desktop_.reveal),
                                    .openProject = [this](const QString& path) { state_->openNewPackage(path); },
                                    .projectsFolder = &ProjectStore::projectsRoot,
                                    .workFolder = [] { return PrivateTempFolder::folder(QStringLiteral("videos")); },
                                    .uiTesting = uiTesting});
    ShotEditorWindows::setContext({.watcher = desktop_.folderWatcher,
                                   .showHub = [this] { showHub(); },
                                   .pins = pins_.get(),
                                   .library = &hub_->view().hub().shots(),
                                   .takeShot = [this] { takeShot(ShotSettings::stored().mode); }});
    QApplication::setQuitOnLastWindowClosed(false);
    if (desktop_.audioOutput) {
        soundPreviews_ = std::make_unique<SoundPreviewPlayer>(desktop_.audioOutput);
        SoundPreviewPlayer::setShared(soundPreviews_.get());
    }
    consent_ = std::make_unique<AlertConsentPrompt>(uiTesting, [this] { activate(); });
    urls_ = std::make_unique<UrlRequestHandler>(*recorder_, *this, *consent_);
    delegate_ = std::make_unique<AppDelegate>(*recorder_, *this, askCancelExports);
    connect(delegate_.get(), &AppDelegate::readyToQuit, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    commands_->fillMenuBar(hub_->menuBar());
    new ExportQueueView(state_->exports(), desktop_.reveal, hub_.get(), ExportQueueView::hubInsets);
    new ExportNotifier(state_->exports(), desktop_.notifications,
                       [] { return QApplication::activeWindow() != nullptr; },
                       std::make_shared<FinishChime>(FinishChime::themeSound(QStringLiteral("complete")),
                                                     desktop_.audioOutput),
                       this);
    connect(hub_.get(), &HubWindow::newRecordingRequested, commands_->newRecording, &QAction::trigger);
    connect(hub_.get(), &HubWindow::settingsRequested, this, &ShellApplication::showSettings);
    state_->setHubWindow(hub_.get());

    areaSelector_ = std::make_unique<ScreenAreaSelector>();
    TextCapture::Hooks hooks;
    hooks.screenAllowed = [this] {
        return desktop_.permissions && desktop_.permissions->isGranted(PermissionKind::screen);
    };
    hooks.setNotice = [this](const QString& text) { setNotice(text); };
    hooks.moveOwnWindowsAside = [](std::function<void(std::function<void()>)> then) {
        WindowsAside::stepAside([then = std::move(then)](WindowsAside::Hold hold) { then([hold] { hold->bringBack(); }); });
    };
    hooks.toast = [](const QString& text, Toast::Tone tone, std::optional<QString> symbol, double seconds) {
        Toast::shared().show(text, tone, symbol, seconds);
    };
    hooks.beep = [] { QApplication::beep(); };
    hooks.copyToClipboard = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
    textCapture_ =
        std::make_unique<TextCapture>(*areaSelector_, &TextRecognizer::system, std::move(hooks), uiTesting);

    intents_ = std::make_unique<AppIntents>(*recorder_, *this);
    bus_ = std::make_unique<AppIntentsBus>(*intents_);
    connectCommands();
    followState();
}

void ShellApplication::setOrganizerBackends(std::shared_ptr<PowerSource> power, std::shared_ptr<LanguageModel> model) {
    Organizer& organizer = hub_->view().hub().organizer();
    organizer.setPowerSource(std::move(power));
    organizerModel_ = model;
    organizer.setLanguageModel(std::move(model));
    organizer.ensureWorker();
}

ShellApplication::~ShellApplication() {
    state_->setHubWindow(nullptr);
    for (const auto& editor : std::as_const(editors_))
        delete editor.data();
}

void ShellApplication::connectCommands() {
    ShellCommands& c = *commands_;
    connect(c.showHub, &QAction::triggered, this, &ShellApplication::showHub);
    connect(c.newRecording, &QAction::triggered, this, [this] {
        recorder_->clearNextTakeChoices();
        openHUD();
    });
    connect(c.recordNow, &QAction::triggered, this, [this] { recorder_->toggle(StopMethod::appWindow); });
    connect(c.runScript, &QAction::triggered, this, &ShellApplication::chooseScript);
    connect(c.webPageShot, &QAction::triggered, this, [this] { takeShot(ShotCaptureMode::web); });
    // What could not be opened is said in the Hub, brought up so that it is seen.
    const auto tell = [this](const QString& text) {
        showHub();
        setNotice(text);
    };
    connect(c.help, &QAction::triggered, this, [this, tell] {
        HelpSite::open(
            standardSettingsSuite().get(),
            [this](const QUrl& url, std::function<void()> failed) {
                if (desktop_.launcher) return desktop_.launcher->openWithDefault(url, std::move(failed));
                if (!QDesktopServices::openUrl(url)) failed();
            },
            tell);
    });
    connect(c.reportIssue, &QAction::triggered, this, [tell] {
        IssueReport::open(standardSettingsSuite().get(), [](const QUrl& url) { return QDesktopServices::openUrl(url); },
                          tell);
    });
    // The welcome tour shows over the Hub (OnboardingPresenter follows the state).
    connect(c.welcomeTour, &QAction::triggered, this, [this] {
        showHub();
        state_->setShowOnboarding(true);
    });
    connect(c.editorTour, &QAction::triggered, this, &ShellApplication::showEditorTour);
    connect(c.sampleProject, &QAction::triggered, state_, &AppState::openSampleProject);
    connect(c.settings, &QAction::triggered, this, [this] { showSettings({}); });
    // The Studio's brand panel edits kits in the settings window's Brand tab.
    BrandLibrary::shared().setOpenEditor([shell = QPointer<ShellApplication>(this)] {
        if (shell) shell->showSettings(QStringLiteral("settings.brand"));
    });
    // Shown once an updater that brings new versions itself is set.
    c.checkForUpdates->setEnabled(false);
    c.checkForUpdates->setVisible(false);
    connect(c.showTrayPanel, &QAction::triggered, this, &ShellApplication::openTrayPanel);
    connect(c.quit, &QAction::triggered, delegate_.get(), &AppDelegate::requestQuit);
}

void ShellApplication::setUpdater(Updater& updater) {
    updater_ = &updater;
    QAction* command = commands_->checkForUpdates;
    command->setVisible(!updater.comesFromPackageManager());
    command->setEnabled(updater.canCheckForUpdates());
    connect(&updater, &Updater::canCheckForUpdatesChanged, command, &QAction::setEnabled);
    connect(command, &QAction::triggered, &updater, &Updater::checkNow);
}

void ShellApplication::setSettingsParts(SettingsWindow::Parts parts) {
    settingsParts_ = std::move(parts);
}

void ShellApplication::setRecordPanel(RecordPanelWindow& panel) {
    recordPanel_ = &panel;
}

void ShellApplication::setHUD(HUDController& hud) {
    hud_ = &hud;
}

namespace {
// Long enough for a popup that was just hidden to leave the screen.
constexpr int kPanelGoneMs = 150;
} // namespace

void ShellApplication::setShots(ShotDesk& shots) {
    shots_ = &shots;
}

void ShellApplication::followState() {
    connect(state_, &AppState::activationRequested, this, &ShellApplication::activate);
    // What a take's threads drew and encoded is handed back once it is over, however it ended.
    if (TakeActivity* activity = state_->recorder())
        connect(activity, &TakeActivity::takeRunningChanged, this, [this](bool running) {
            followFrameWork();
            if (!running) freedMemory_.request();
        });
    connect(&state_->exports(), &ExportQueue::jobsChanged, this, &ShellApplication::followFrameWork);
    followFrameWork();
    connect(state_, &AppState::editorToOpenChanged, this, [this] {
        if (const std::optional<QString>& packagePath = state_->editorToOpen()) openEditor(*packagePath);
    });
}

void ShellApplication::followFrameWork() {
    const bool studioOpen = std::any_of(editors_.cbegin(), editors_.cend(), [](const QPointer<StudioWindow>& open) {
        return !open.isNull() && !open->isClosing();
    });
    const TakeActivity* activity = state_->recorder();
    holdFreedFrameMemory(studioOpen || (activity && activity->isTakeRunning()) ||
                         !state_->exports().running().empty());
}

void ShellApplication::start() {
    // The rest of launching (the desktop actions on the session bus, the remote-control token,
    // recovering interrupted takes, the hot keys) waits on the bus and on files: not before the
    // first screen is painted.
    const auto finish = [this, done = std::make_shared<bool>(false)] {
        if (std::exchange(*done, true)) return;
        markLaunchStage("launched");
        LaunchPool::widen();
        state_->markLaunched();
        trayIcon();
        if (!bus_->registerOnSessionBus()) qWarning("vistrel: the desktop actions are not on the session bus");
        delegate_->finishLaunching(uiTesting_);
        // The libraries opened on first use: a missing one is told now, not at the first call.
        checkLibrariesAfterFirstWindow([this](const QString& notice) {
            state_->setNotice(notice);
            Toast::shared().show(notice, Toast::Tone::problem, std::nullopt, 8);
        });
    };
    // The first screen is the Hub and what opened over it at once (the welcome tour).
    connect(&hub_->view(), &HubView::firstPainted, this, [this, finish] { whenShownWindowsDrawn(this, finish); },
            Qt::SingleShotConnection);
    QTimer::singleShot(kLaunchDeadlineMs, this, finish);
    hub_->showHub();
}

void ShellApplication::receive(const QStringList& messages) {
    for (const QString& message : messages) {
        if (message == SingleInstance::activateMessage) {
            const bool visible = hub_->isVisible() && !hub_->isMinimized();
            if (delegate_->handleReopen(visible, hub_->isMinimized() || !hub_->isVisible())) showHub();
            activate();
            continue;
        }
        if (const auto action = ShortcutCommand::fromMessage(message)) {
            delegate_->handleHotKey(delegateHotKey(*action));
            continue;
        }
        if (message == SingleInstance::linkTooLongMessage) {
            Toast::shared().show(tr("A link to Vistrel was too long to open (at most %1 KB).")
                                     .arg(SingleInstance::kMaxMessageBytes / 1024),
                                 Toast::Tone::problem, std::nullopt, 6);
            continue;
        }
        urls_->handle(QUrl(message));
    }
}

SettingsWindow& ShellApplication::settingsWindow() {
    if (!settings_) {
        SettingsWindow::Parts parts = settingsParts_;
        parts.updater = updater_;
        if (!parts.presets) parts.presets = &hub_->view().hub().presets();
        if (!parts.brands) parts.brands = &BrandLibrary::shared();
        if (!parts.libraryChanged) parts.libraryChanged = [this] { state_->libraryChanged(); };
        Organizer& organizer = hub_->view().hub().organizer();
        parts.organize = {.organisedCount = [&organizer] { return organizer.organisedCount(); },
                          .enabledChanged = [&organizer] { organizer.ensureWorker(); },
                          .reorganizeAll = [&organizer] { organizer.reorganizeAll(); },
                          .modelAvailable = [this] { return organizerModel_ && organizerModel_->available(); }};
        settings_ = std::make_unique<SettingsWindow>(ThemeStore::shared(), std::move(parts));
        // Beside the Hub when the screen has room for both, else in the middle of the screen.
        if (const QScreen* screen = hub_->screen()) {
            const QRect area = screen->availableGeometry();
            QRect place(QPoint(), settings_->size());
            place.moveCenter(area.center());
            const QRect hub = hub_->frameGeometry();
            if (hub_->isVisible() && hub.right() + 12 + place.width() <= area.right())
                place.moveLeft(hub.right() + 12);
            settings_->move(place.topLeft());
        }
        WindowScreenFitter::attach(settings_.get());
    }
    return *settings_;
}

StudioWindow* ShellApplication::editorFor(const QString& packagePath) const {
    return editors_.value(ProjectStore::canonicalURL(packagePath));
}

void ShellApplication::showEditorTour() {
    // The tour is about the Studio, so it opens over the editor in front (or the newest one).
    StudioWindow* front = nullptr;
    for (const QPointer<StudioWindow>& editor : std::as_const(editors_))
        if (editor && (!front || editor->isActiveWindow())) front = editor;
    if (!front) {
        setNotice(tr("Open a recording in the Studio to take the editor tour."));
        return;
    }
    front->raise();
    front->activateWindow();
    front->studio().setSheet(StudioSheet::tour);
}

void ShellApplication::openTrayPanel() {
    if (TrayIcon::isAvailable())
        trayIcon().openPanel();
    else
        trayPanel().popUp(QRect());
}

TrayIcon& ShellApplication::trayIcon() {
    if (!tray_)
        tray_ = std::make_unique<TrayIcon>(
            *recorder_, [this]() -> TrayPanel& { return trayPanel(); }, *commands_);
    return *tray_;
}

TrayPanel& ShellApplication::trayPanel() {
    if (!trayPanel_) {
        trayPanel_ = std::make_unique<TrayPanel>(*recorder_, *state_, QString());
        connect(trayPanel_.get(), &TrayPanel::openHUDRequested, this, &ShellApplication::openHUD);
        // The panel leaves the screen before the shot.
        connect(trayPanel_.get(), &TrayPanel::shotRequested, this, [this](ShotCaptureMode mode) {
            QTimer::singleShot(kPanelGoneMs, this, [this, mode] { takeShot(mode); });
        });
        connect(trayPanel_.get(), &TrayPanel::openShotRequested, this,
                [](const QString& package) { ShotEditorWindows::open(package); });
        connect(trayPanel_.get(), &TrayPanel::showHubRequested, commands_->showHub, &QAction::trigger);
        connect(trayPanel_.get(), &TrayPanel::settingsRequested, commands_->settings, &QAction::trigger);
        connect(trayPanel_.get(), &TrayPanel::quitRequested, delegate_.get(), &AppDelegate::requestQuit);
        if (scriptRunner_) trayPanel_->setScriptRunner(scriptRunner_);
    }
    return *trayPanel_;
}

void ShellApplication::chooseScript() {
    const QString path = ThemedFileDialog::openFileName(
        hub_.get(),
        tr("Choose a Vistrel recording script (.json). Vistrel records while it performs the steps."),
        QString(), tr("Recording scripts (*.json)"));
    if (path.isEmpty()) return;
    ScriptFileReader::readAsync(path, this, [this](ScriptFileReader::Result result) {
        if (const auto* error = std::get_if<QString>(&result)) return setNotice(*error);
        runScript(std::get<RecordingScript>(result));
    });
}

// ---- ShellActions ------------------------------------------------------------------------

void ShellApplication::activate() {
    QWidget* window = QApplication::activeWindow();
    if (!window) window = hub_.get();
    if (!window->isVisible()) window->show();
    window->raise();
    window->activateWindow();
}

QString ShellApplication::notice() const {
    return state_->notice().value_or(QString());
}

void ShellApplication::setNotice(const QString& text) {
    state_->setNotice(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
}

void ShellApplication::openEditor(const QString& packagePath) {
    // Links, opened files and finished takes spell a package's path differently: one window each.
    QPointer<StudioWindow>& slot = editors_[ProjectStore::canonicalURL(packagePath)];
    if (!slot) {
        // Its first frames are drawn while it is made.
        holdFreedFrameMemory(true);
        StudioWindow::Options options = editorOptions_ ? editorOptions_() : StudioWindow::Options();
        if (!options.exports) options.exports = &state_->exports();
        if (!options.state) options.state = state_;
        if (!options.devices && desktop_.devices) options.devices = std::ref(*desktop_.devices);
        if (!options.openStorageSettings && settingsParts_.keychain)
            options.openStorageSettings = [this] { showSettings(QStringLiteral("settings.storage")); };
        slot = new StudioWindow(packagePath, std::move(options));
        commands_->fillMenuBar(slot->menuBar());
        connect(slot, &StudioWindow::closing, this, &ShellApplication::followFrameWork);
        // A closed Studio's frames, filmstrip and caches go back to the system, not only to the heap;
        // with no Studio left, so does the art its frames were drawn from (see freedMemory_).
        connect(slot, &QObject::destroyed, this, [this] { freedMemory_.request(); });
        // What the Studio saves (a new title, above all) shows in the Hub and the tray at once.
        connect(&slot->model().sync(), &PackageSync::saved, state_, &AppState::libraryChanged);
        connect(slot, &StudioWindow::hubRequested, this, [this] {
            showHub();
            hub_->raise();
            hub_->activateWindow();
        });
        if (state_->consumeJustRecorded(packagePath)) slot->runStandingRules();
    }
    followFrameWork();
    // A minimised window is taken out of it: raising it alone would leave it out of sight.
    if (slot->isMinimized()) WindowStateMemory::restoreFromMinimized(slot);
    else slot->show();
    WindowStacking::raiseOnceShown({}, slot.data());
}

void ShellApplication::openArchive(const QString& archivePath) {
    QPointer<ShellApplication> self(this);
    QThreadPool::globalInstance()->start([self, archivePath] {
        QString opened;
        QString failure;
        try {
            opened = ProjectStore::importArchive(archivePath, ProjectStore::projectsRoot()).url;
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
        QMetaObject::invokeMethod(
            qApp,
            [self, opened, failure] {
                if (!self) return;
                if (!failure.isEmpty()) return self->setNotice(failure);
                self->activate();
                self->openEditor(UrlRequestHandler::normalisedPackagePath(opened));
            },
            Qt::QueuedConnection);
    });
}

void ShellApplication::showSettings(const QString& pageName) {
    SettingsWindow& window = settingsWindow();
    window.showTab(pageName);
    window.show();
    window.raise();
    window.activateWindow();
}

PresetLibrary& ShellApplication::presets() const {
    return hub_->view().hub().presets();
}

ShellActions::PresetImport ShellApplication::importPreset(const QString& presetPath) {
    try {
        PresetStore().importPreset(presetPath);
        // Every view that picks presets shows the new one.
        presets().reload();
        return {};
    } catch (const std::exception& error) {
        return {QString::fromUtf8(error.what())};
    }
}

void ShellApplication::showCaptureNotice(CaptureNotice kind, const std::optional<QString>& caller) {
    const auto noticeKind = kind == CaptureNotice::shot        ? RemoteCaptureNotice::Kind::shot
                            : kind == CaptureNotice::recording ? RemoteCaptureNotice::Kind::recording
                                                               : RemoteCaptureNotice::Kind::script;
    // Before its first picture a take has not seen the desktop beneath the notice, and would
    // record a hole where the notice is painted out: the notice waits for the take's own panels,
    // and goes unshown when the take ends before them.
    TakeActivity* activity = state_ ? state_->recorder() : nullptr;
    const ShellRecorder::State state = recorder_->state();
    if (kind == CaptureNotice::recording && activity &&
        (state == ShellRecorder::State::countdown || state == ShellRecorder::State::preparing)) {
        auto* wait = new QObject(this);
        connect(activity, &TakeActivity::takePanelsShown, wait, [wait, noticeKind, caller] {
            RemoteCaptureNotice::shared().show(noticeKind, caller);
            wait->deleteLater();
        });
        connect(activity, &TakeActivity::takeRunningChanged, wait, [wait](bool running) {
            if (!running) wait->deleteLater();
        });
        return;
    }
    RemoteCaptureNotice::shared().show(noticeKind, caller);
}

void ShellApplication::setScriptRunner(ScriptRunner& runner) {
    scriptRunner_ = &runner;
    if (trayPanel_) trayPanel_->setScriptRunner(&runner);
    hub_->view().setScriptRunner([this](const RecordingScript& script) { runScript(script); });
}

void ShellApplication::runScript(const RecordingScript& script) {
    // The application always gives the shell its runner; a shell built without one has nothing
    // to run scripts with.
    if (!scriptRunner_) return QApplication::beep();
    scriptRunner_->run(script);
}

void ShellApplication::findWindow(const QString& text, std::function<void(std::optional<quint64>)> found) {
    std::vector<ScreenWindow> windows;
    try {
        if (desktop_.windows) windows = desktop_.windows->windows();
    } catch (const std::exception&) {
        // No display server: no window to match.
    }
    // The windows the record panel lists (never tooltips or our own), matched by application
    // name or identifier.
    const std::optional<std::uint32_t> match =
        WindowPicker::find(WindowPicker::items(windows, WindowPicker::ownIdentifier()), text);
    found(match ? std::optional<quint64>(*match) : std::nullopt);
}

std::optional<QString> ShellApplication::firstCameraID() const {
    if (!desktop_.devices) return std::nullopt;
    const auto devices = desktop_.devices->devices(CaptureKind::camera);
    if (devices.empty()) return std::nullopt;
    return devices.front().id;
}

std::optional<QString> ShellApplication::firstMicrophoneID() const {
    if (!desktop_.devices) return std::nullopt;
    const auto devices = desktop_.devices->devices(CaptureKind::microphone);
    if (devices.empty()) return std::nullopt;
    return devices.front().id;
}

void ShellApplication::takeShot(ShotCaptureMode mode) {
    if (mode == ShotCaptureMode::web) return presentWebCapture();
    // A shell made without a shot desk (one a test builds) takes no shots.
    if (!shots_) return QApplication::beep();
    // A request while a shot is being taken ends its countdown; nothing else starts.
    shots_->take({.mode = mode});
}

void ShellApplication::offerFramesFromVideo() {
    FromVideoMenu::popUp(ProjectStore::projectsRoot(),
                         {.openRecording =
                              [this](const QString& packagePath) {
                                  activate();
                                  openEditor(packagePath);
                              },
                          .tellInHub =
                              [this](const QString& text) {
                                  setNotice(text);
                                  showHub();
                                  hub_->raise();
                                  hub_->activateWindow();
                              }});
}

void ShellApplication::openShotSource(const ShotSource& source) {
    const std::optional<ProjectPackage> package = FrameShotRoutes::sourcePackage(source, ProjectStore::projectsRoot());
    if (!package) return setNotice(FrameShotRoutes::missingSourceNotice(source));
    FrameShotRoutes::goToFrame(*package, source.time);
    activate();
    openEditor(package->url);
}

void ShellApplication::presentWebCapture() {
    WebCaptureModel::Services services{
        .settings = standardSettingsSuite(),
        .shotTaken = [this](const ShotPackage& package) { showSavedShot(package); },
        .openShot = &ShotEditorWindows::open,
        .notice = [this](const QString& text) { state_->setNotice(text); },
        .testing = uiTesting_ ? WebCaptureModel::Testing::uiTesting : WebCaptureModel::Testing::off,
    };
    // A moment first, so that a menu or panel that asked for it has gone.
    QTimer::singleShot(250, this, [this, services] { WebCaptureSheet::present(hub_.get(), services); });
}

void ShellApplication::showSavedShot(const ShotPackage& package) {
    if (shots_) {
        try {
            return shots_->showSaved(package, ShotStore::read(package), QImage(package.originalURL()), false);
        } catch (const std::exception&) {
            // Unreadable right after saving: the library lists it as damaged.
        }
    }
    state_->libraryChanged();
    Toast::shared().show(tr("Saved the web page to Shots."), Toast::Tone::success);
}

void ShellApplication::toggleHUD() {
    if (hud_) return hud_->toggle();
    // Without the HUD the record panel is the recorder's front; a shell with neither has none.
    if (!recordPanel_) return QApplication::beep();
    if (recordPanel_->isVisible())
        recordPanel_->hide();
    else if (recorder_->isIdle())
        recordPanel_->open();
}

void ShellApplication::openHUD() {
    if (!recorder_->isIdle()) {
        QApplication::beep();
        return;
    }
    if (hud_) {
        hud_->show();
        HUDController* hud = hud_;
        hub_->openHUDFlow(hud->panel(), *recorder_, [hud] { return hud->model().isOverlayActive(); });
        return;
    }
    if (!recordPanel_) return QApplication::beep();
    hub_->openHUDFlow(recordPanel_, *recorder_);
    recordPanel_->open();
}

void ShellApplication::captureText() {
    textCapture_->capture();
}

void ShellApplication::showHub() {
    hub_->showHub();
}

void ShellApplication::setEditorOptions(std::function<StudioWindow::Options()> makeOptions) {
    editorOptions_ = std::move(makeOptions);
}

void ShellApplication::saveAllEditors() {}

int ShellApplication::runningExports() const {
    return int(state_->exports().running().size());
}

void ShellApplication::cancelAllExports() {
    state_->exports().cancelAll();
}

} // namespace vistrel
