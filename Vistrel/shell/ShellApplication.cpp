#include "Vistrel/shell/ShellApplication.h"

#include "Render/platform/TextRecognizer.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "Vistrel/platform/CaptureDevices.h"
#include "Vistrel/platform/PermissionProbes.h"
#include "Vistrel/platform/ScreenGrabber.h"
#include "Vistrel/recording/panel/RecordPanelWindow.h"
#include "Vistrel/recording/scripts/RemoteCaptureNotice.h"
#include "Vistrel/recording/scripts/ScriptRunner.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/exporting/ExportNotifier.h"
#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/exporting/ExportQueueView.h"
#include "Vistrel/services/TakeActivity.h"
#include "Vistrel/services/Updater.h"
#include "Vistrel/shell/AlertConsentPrompt.h"
#include "Vistrel/shell/AppDelegate.h"
#include "Vistrel/shell/AppIntents.h"
#include "Vistrel/shell/AppIntentsBus.h"
#include "Vistrel/shell/HubWindow.h"
#include "Vistrel/shell/IdleRecorder.h"
#include "Vistrel/shell/OwnWindowTracker.h"
#include "Vistrel/shell/ScreenAreaSelector.h"
#include "Vistrel/shell/ScriptFileReader.h"
#include "Vistrel/shell/SettingsWindow.h"
#include "Vistrel/shell/ShellCommands.h"
#include "Vistrel/shell/ShellRecorder.h"
#include "Vistrel/shell/SingleInstance.h"
#include "Vistrel/shell/TextCapture.h"
#include "Vistrel/shell/Toast.h"
#include "Vistrel/shell/TrayIcon.h"
#include "Vistrel/shell/TrayPanel.h"
#include "Vistrel/shell/UrlRequestHandler.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

namespace vistrel {

namespace {

const QString kHelpSiteKey = QStringLiteral("help.site");
const QString kDefaultHelpSite = QStringLiteral("https://vistrel.com");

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
    : QObject(parent), m_uiTesting(uiTesting), m_ownWindows(std::make_unique<OwnWindowTracker>()),
      m_ownState(state ? nullptr : std::make_unique<AppState>(standardSettingsSuite(), uiTesting, nullptr)),
      m_state(state ? state : m_ownState.get()), m_desktop(desktop),
      m_recorder(recorder ? std::move(recorder) : std::make_unique<IdleRecorder>()),
      m_commands(std::make_unique<ShellCommands>()), m_hub(std::make_unique<HubWindow>()) {
    QApplication::setQuitOnLastWindowClosed(false);
    m_consent = std::make_unique<AlertConsentPrompt>(uiTesting, [this] { activate(); });
    m_urls = std::make_unique<UrlRequestHandler>(*m_recorder, *this, *m_consent);
    m_delegate = std::make_unique<AppDelegate>(*m_recorder, *this, askCancelExports);
    connect(m_delegate.get(), &AppDelegate::readyToQuit, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    m_commands->fillMenuBar(m_hub->menuBar());
    new ExportQueueView(m_state->exports(), m_desktop.reveal, m_hub.get(), ExportQueueView::hubInsets);
    if (m_desktop.notifications)
        new ExportNotifier(m_state->exports(), m_desktop.notifications,
                           [] { return QApplication::activeWindow() != nullptr; }, this);
    connect(m_hub.get(), &HubWindow::newRecordingRequested, m_commands->newRecording, &QAction::trigger);
    connect(m_hub.get(), &HubWindow::sampleProjectRequested, m_commands->sampleProject, &QAction::trigger);

    m_trayPanel = std::make_unique<TrayPanel>(*m_recorder, QString());
    connect(m_trayPanel.get(), &TrayPanel::openHUDRequested, this, &ShellApplication::openHUD);
    connect(m_trayPanel.get(), &TrayPanel::showHubRequested, m_commands->showHub, &QAction::trigger);
    connect(m_trayPanel.get(), &TrayPanel::settingsRequested, m_commands->settings, &QAction::trigger);
    connect(m_trayPanel.get(), &TrayPanel::quitRequested, m_delegate.get(), &AppDelegate::requestQuit);
    m_tray = std::make_unique<TrayIcon>(*m_recorder, *m_trayPanel, *m_commands);

    m_areaSelector = std::make_unique<ScreenAreaSelector>();
    TextCapture::Hooks hooks;
    hooks.screenAllowed = [this] {
        return m_desktop.permissions && m_desktop.permissions->isGranted(PermissionKind::screen);
    };
    hooks.setNotice = [this](const QString& text) { setNotice(text); };
    hooks.moveOwnWindowsAside = [this](std::function<void()> then) { m_hub->hideThenRun(std::move(then)); };
    hooks.toast = [](const QString& text, Toast::Tone tone, std::optional<QString> symbol, double seconds) {
        Toast::shared().show(text, tone, symbol, seconds);
    };
    hooks.beep = [] { QApplication::beep(); };
    hooks.copyToClipboard = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
    m_textCapture =
        std::make_unique<TextCapture>(*m_areaSelector, TextRecognizer::system(), std::move(hooks), uiTesting);

    m_intents = std::make_unique<AppIntents>(*m_recorder, *this);
    m_bus = std::make_unique<AppIntentsBus>(*m_intents);
    connectCommands();
    followState();
}

ShellApplication::~ShellApplication() {
    for (const auto& editor : std::as_const(m_editors))
        delete editor.data();
}

void ShellApplication::connectCommands() {
    ShellCommands& c = *m_commands;
    connect(c.showHub, &QAction::triggered, this, &ShellApplication::showHub);
    connect(c.newRecording, &QAction::triggered, this, [this] {
        m_recorder->clearNextTakeChoices();
        openHUD();
    });
    connect(c.recordNow, &QAction::triggered, this, [this] { m_recorder->toggle(StopMethod::appWindow); });
    connect(c.runScript, &QAction::triggered, this, &ShellApplication::chooseScript);
    connect(c.help, &QAction::triggered, this, [] {
        const QString site = standardSettingsSuite()->text(kHelpSiteKey).value_or(kDefaultHelpSite);
        QDesktopServices::openUrl(QUrl(site + QStringLiteral("/faq")));
    });
    connect(c.welcomeTour, &QAction::triggered, this, &ShellApplication::welcomeTourRequested);
    connect(c.editorTour, &QAction::triggered, this, &ShellApplication::editorTourRequested);
    connect(c.sampleProject, &QAction::triggered, this, &ShellApplication::sampleProjectRequested);
    connect(c.settings, &QAction::triggered, this, [this] {
        SettingsWindow& window = settingsWindow();
        window.show();
        window.raise();
        window.activateWindow();
    });
    c.checkForUpdates->setEnabled(false);
    connect(c.showTrayPanel, &QAction::triggered, this, &ShellApplication::openTrayPanel);
    connect(c.quit, &QAction::triggered, m_delegate.get(), &AppDelegate::requestQuit);
}

void ShellApplication::setUpdater(Updater& updater) {
    m_updater = &updater;
    QAction* command = m_commands->checkForUpdates;
    command->setEnabled(updater.canCheckForUpdates());
    connect(&updater, &Updater::canCheckForUpdatesChanged, command, &QAction::setEnabled);
    connect(command, &QAction::triggered, &updater, &Updater::checkNow);
}

void ShellApplication::setRecordPanel(RecordPanelWindow& panel) {
    m_recordPanel = &panel;
}

void ShellApplication::followState() {
    connect(m_state, &AppState::noticeChanged, this,
            [this] { m_hub->setNotice(m_state->notice().value_or(QString())); });
    connect(m_state, &AppState::activationRequested, this, &ShellApplication::activate);
    connect(m_state, &AppState::editorToOpenChanged, this, [this] {
        if (const std::optional<QString>& packagePath = m_state->editorToOpen()) openEditor(*packagePath);
    });
}

void ShellApplication::start() {
    m_hub->showHub();
    if (!m_bus->registerOnSessionBus()) qWarning("vistrel: the desktop actions are not on the session bus");
    QTimer::singleShot(0, this, [this] { m_delegate->finishLaunching(m_uiTesting); });
}

void ShellApplication::receive(const QStringList& messages) {
    for (const QString& message : messages) {
        if (message == SingleInstance::activateMessage) {
            const bool visible = m_hub->isVisible() && !m_hub->isMinimized();
            if (m_delegate->handleReopen(visible, m_hub->isMinimized() || !m_hub->isVisible())) showHub();
            activate();
            continue;
        }
        m_urls->handle(QUrl(message));
    }
}

SettingsWindow& ShellApplication::settingsWindow() {
    if (!m_settings) {
        m_settings = std::make_unique<SettingsWindow>(ThemeStore::shared(), m_updater);
        // Beside the Hub when the screen has room for both, else in the middle of the screen.
        if (const QScreen* screen = m_hub->screen()) {
            const QRect area = screen->availableGeometry();
            QRect place(QPoint(), m_settings->size());
            place.moveCenter(area.center());
            const QRect hub = m_hub->frameGeometry();
            if (m_hub->isVisible() && hub.right() + 12 + place.width() <= area.right())
                place.moveLeft(hub.right() + 12);
            m_settings->move(place.topLeft());
        }
    }
    return *m_settings;
}

StudioWindow* ShellApplication::editorFor(const QString& packagePath) const {
    return m_editors.value(ProjectStore::canonicalURL(packagePath));
}

void ShellApplication::openTrayPanel() {
    if (TrayIcon::isAvailable())
        m_tray->openPanel();
    else
        m_trayPanel->popUp(QRect());
}

void ShellApplication::notAvailableYet(const QString& what) {
    Toast::shared().show(tr("%1 isn't available in this version yet.").arg(what), Toast::Tone::info,
                         std::nullopt, 4);
}

void ShellApplication::chooseScript() {
    const QString path = QFileDialog::getOpenFileName(
        m_hub.get(),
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
    if (!window) window = m_hub.get();
    if (!window->isVisible()) window->show();
    window->raise();
    window->activateWindow();
}

QString ShellApplication::notice() const {
    return m_state->notice().value_or(QString());
}

void ShellApplication::setNotice(const QString& text) {
    m_state->setNotice(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
}

void ShellApplication::openEditor(const QString& packagePath) {
    // Links, opened files and finished takes spell a package's path differently: one window each.
    QPointer<StudioWindow>& slot = m_editors[ProjectStore::canonicalURL(packagePath)];
    if (!slot) {
        StudioWindow::Options options = m_editorOptions ? m_editorOptions() : StudioWindow::Options();
        if (!options.exports) options.exports = &m_state->exports();
        slot = new StudioWindow(packagePath, std::move(options));
        m_commands->fillMenuBar(slot->menuBar());
        connect(slot, &StudioWindow::hubRequested, this, [this] {
            showHub();
            m_hub->raise();
            m_hub->activateWindow();
        });
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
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

ShellActions::PresetImport ShellApplication::importPreset(const QString& presetPath) {
    try {
        PresetStore().importPreset(presetPath);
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
    TakeActivity* activity = m_state ? m_state->recorder() : nullptr;
    const ShellRecorder::State state = m_recorder->state();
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

void ShellApplication::runScript(const RecordingScript& script) {
    if (!m_scriptRunner) return notAvailableYet(tr("Running recording scripts"));
    m_scriptRunner->run(script);
}

void ShellApplication::findWindow(const QString& text, std::function<void(std::optional<quint64>)> found) {
    std::vector<ScreenWindow> windows;
    try {
        if (m_desktop.windows) windows = m_desktop.windows->windows();
    } catch (const std::exception&) {
        // No display server: no window to match.
    }
    // Front to back, so the first match is the window the user sees on top.
    for (const ScreenWindow& window : windows) {
        if (window.appName.contains(text, Qt::CaseInsensitive)) return found(quint64(window.id));
    }
    found(std::nullopt);
}

std::optional<QString> ShellApplication::firstCameraID() const {
    if (!m_desktop.devices) return std::nullopt;
    const auto devices = m_desktop.devices->devices(CaptureKind::camera);
    if (devices.empty()) return std::nullopt;
    return devices.front().id;
}

std::optional<QString> ShellApplication::firstMicrophoneID() const {
    if (!m_desktop.devices) return std::nullopt;
    const auto devices = m_desktop.devices->devices(CaptureKind::microphone);
    if (devices.empty()) return std::nullopt;
    return devices.front().id;
}

void ShellApplication::takeShot(ShotCaptureMode) {
    notAvailableYet(tr("Taking screenshots"));
}

void ShellApplication::toggleHUD() {
    if (!m_recordPanel) return notAvailableYet(tr("The recorder HUD"));
    if (m_recordPanel->isVisible())
        m_recordPanel->hide();
    else if (m_recorder->isIdle())
        m_recordPanel->open();
}

void ShellApplication::openHUD() {
    if (!m_recorder->isIdle()) {
        QApplication::beep();
        return;
    }
    if (m_recordPanel) return m_recordPanel->open();
    notAvailableYet(tr("The recorder HUD"));
}

void ShellApplication::captureText() {
    m_textCapture->capture();
}

void ShellApplication::showHub() {
    m_hub->showHub();
}

void ShellApplication::setEditorOptions(std::function<StudioWindow::Options()> makeOptions) {
    m_editorOptions = std::move(makeOptions);
}

void ShellApplication::saveAllEditors() {}

int ShellApplication::runningExports() const {
    return int(m_state->exports().running().size());
}

void ShellApplication::cancelAllExports() {
    m_state->exports().cancelAll();
}

} // namespace vistrel
