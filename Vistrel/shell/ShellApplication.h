#pragma once

// The running application's shell, built once by main(): the Hub, the editor windows, settings,
// the tray icon and panel, the menu commands, link handling with consent, the desktop actions on
// D-Bus, toasts, text capture and the one quit path. It answers the shell's actions over its real
// windows, and shows the application state's notice and the editors it asks for; facilities that
// have not landed yet (the HUD, shots) answer with a notice that says so; exports run on the
// application state's queue, listed over the Hub.

#include "Vistrel/shell/ShellActions.h"
#include "Vistrel/shell/ShellRecorder.h"
#include "Vistrel/studio/window/StudioWindow.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

namespace vistrel {

class AlertConsentPrompt;
class AppDelegate;
class AppState;
class AppIntents;
class AppIntentsBus;
class CaptureDevices;
class DesktopNotifications;
class FileReveal;
class HubWindow;
class OwnWindowTracker;
class PermissionProbes;
class ScreenAreaSelector;
class ScreenGrabber;
class ScriptRunner;
class SettingsWindow;
class RecordPanelWindow;
class ShellCommands;
class TextCapture;
class TrayIcon;
class TrayPanel;
class Updater;
class UrlRequestHandler;

class ShellApplication : public QObject, public ShellActions {
    Q_OBJECT
public:
    // The desktop facilities the shell asks itself, from the application's backends; each must
    // outlive the shell. Those left out ({} leaves all) are none: no window matches a link, no
    // device is the first one and text capture finds no screen to read.
    struct Desktop {
        // The windows a link may ask to record.
        ScreenGrabber* windows;
        // The first camera and microphone a link may ask for.
        CaptureDevices* devices;
        // Whether the screen can be read for text capture.
        PermissionProbes* permissions;
        // Shows finished exports in the file manager; none shows nothing.
        std::shared_ptr<FileReveal> reveal;
        // Tells the desktop about finished exports while Vistrel is in the background; none
        // tells nobody.
        std::shared_ptr<DesktopNotifications> notifications;
    };

    // Uses `recorder` when given, else a recorder that never starts; `state` when given (it must
    // outlive the shell), else one of its own.
    explicit ShellApplication(bool uiTesting, std::unique_ptr<ShellRecorder> recorder = nullptr,
                              AppState* state = nullptr, Desktop desktop = {}, QObject* parent = nullptr);
    ~ShellApplication() override;

    // The updater behind "Check for Updates…" and the settings' Updates section; without one the
    // command stays disabled and the section is left out. Call before the settings first open.
    void setUpdater(Updater& updater);
    // The runner of recording scripts from links and "Run Script…"; without one they answer that
    // running scripts is not available.
    void setScriptRunner(ScriptRunner& runner) { m_scriptRunner = &runner; }
    // The record panel (it must outlive the shell): until the recorder HUD exists, opening the
    // HUD (tray panel, New Recording, its hot key) opens this panel instead.
    void setRecordPanel(RecordPanelWindow& panel);

    // Shows the Hub and runs the work after launch.
    void start();
    // Handles one forwarded batch of a later launch.
    void receive(const QStringList& messages);

    HubWindow& hub() const { return *m_hub; }
    ShellCommands& commands() const { return *m_commands; }
    UrlRequestHandler& urlHandler() const { return *m_urls; }
    AppDelegate& delegate() const { return *m_delegate; }
    TrayPanel& trayPanel() const { return *m_trayPanel; }
    SettingsWindow& settingsWindow();
    StudioWindow* editorFor(const QString& packagePath) const;
    // What each new editor window is made with (its sound output, file reveal, hot-key labels).
    void setEditorOptions(std::function<StudioWindow::Options()> makeOptions);
    TextCapture& textCapture() const { return *m_textCapture; }

    // ShellActions
    void activate() override;
    QString notice() const override;
    void setNotice(const QString& text) override;
    void openEditor(const QString& packagePath) override;
    void openArchive(const QString& archivePath) override;
    PresetImport importPreset(const QString& presetPath) override;
    void showCaptureNotice(CaptureNotice kind, const std::optional<QString>& caller) override;
    void runScript(const RecordingScript& script) override;
    void findWindow(const QString& text, std::function<void(std::optional<quint64>)> found) override;
    std::optional<QString> firstCameraID() const override;
    std::optional<QString> firstMicrophoneID() const override;
    void takeShot(ShotCaptureMode mode) override;
    void toggleHUD() override;
    void openHUD() override;
    void captureText() override;
    void showHub() override;
    void saveAllEditors() override;
    int runningExports() const override;
    void cancelAllExports() override;

signals:
    // The user asked for the welcome tour, the editor tour or the sample project; the library and
    // the studio answer them.
    void welcomeTourRequested();
    void editorTourRequested();
    void sampleProjectRequested();

private:
    void connectCommands();
    void followState();
    void chooseScript();
    void openTrayPanel();
    void notAvailableYet(const QString& what);

    bool m_uiTesting;
    // First, so every window the shell shows is kept out of recordings.
    std::unique_ptr<OwnWindowTracker> m_ownWindows;
    std::unique_ptr<AppState> m_ownState;
    AppState* m_state;
    Desktop m_desktop;
    Updater* m_updater = nullptr;
    ScriptRunner* m_scriptRunner = nullptr;
    QPointer<RecordPanelWindow> m_recordPanel;
    std::unique_ptr<ShellRecorder> m_recorder;
    std::unique_ptr<ShellCommands> m_commands;
    std::unique_ptr<HubWindow> m_hub;
    std::unique_ptr<AlertConsentPrompt> m_consent;
    std::unique_ptr<UrlRequestHandler> m_urls;
    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<TrayPanel> m_trayPanel;
    std::unique_ptr<TrayIcon> m_tray;
    std::unique_ptr<ScreenAreaSelector> m_areaSelector;
    std::unique_ptr<TextCapture> m_textCapture;
    std::unique_ptr<AppIntents> m_intents;
    std::unique_ptr<AppIntentsBus> m_bus;
    std::unique_ptr<SettingsWindow> m_settings;
    QHash<QString, QPointer<StudioWindow>> m_editors;
    std::function<StudioWindow::Options()> m_editorOptions;
};

} // namespace vistrel
