#pragma once

// The running application's shell, built once by main(): the Hub, the editor windows, settings,
// the tray icon and panel, the menu commands, link handling with consent, the desktop actions on
// D-Bus, toasts, text capture and the one quit path. It answers the shell's actions over its real
// windows, and shows the application state's notice and the editors it asks for; facilities that
// have not landed yet (the HUD, shots) answer with a notice that says so; exports run on the
// application state's queue, listed over the Hub.

#include "Vistrel/shell/FreedMemoryRelease.h"
#include "Vistrel/shell/ShellActions.h"
#include "Vistrel/shell/ShellRecorder.h"
#include "Vistrel/shell/SettingsWindow.h"
#include "Vistrel/studio/window/StudioWindow.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

namespace vistrel {

class LanguageModel;
class PowerSource;
class AlertConsentPrompt;
class AppDelegate;
class AppState;
class ApplicationLauncher;
class AudioOutput;
class AppIntents;
class AppIntentsBus;
class CaptureDevices;
class DesktopNotifications;
class FileReveal;
class FolderChangeWatcher;
class HubWindow;
class InputEventSource;
class OwnWindowTracker;
class PermissionProbes;
class PresetLibrary;
class ScreenAreaSelector;
class ScreenGrabber;
class ScriptRunner;
class SoundPreviewPlayer;
class HUDController;
class RecordPanelWindow;
class ShellCommands;
class ShotDesk;
struct ShotPackage;
struct ShotSource;
class ShotPins;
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
        // Opens the sound output the finish chime plays on; none plays nothing.
        std::function<std::shared_ptr<AudioOutput>()> audioOutput;
        // Watches the projects folder and its packages for the Hub; none lists the library
        // only after the application's own changes.
        std::shared_ptr<FolderChangeWatcher> folderWatcher;
        // Hears a Ctrl-click on a pin that lets clicks through; none where the desktop tells no
        // program of the others' presses (the pin then says how else to take its clicks back).
        std::function<std::unique_ptr<InputEventSource>()> pinClicks;
        // Opens web pages (Vistrel Help) and says when no browser started; none: Qt's opening,
        // which can't tell a browser that refused to run.
        ApplicationLauncher* launcher;
    };

    // Uses `recorder` when given, else a recorder that never starts; `state` when given (it must
    // outlive the shell), else one of its own.
    explicit ShellApplication(bool uiTesting, std::unique_ptr<ShellRecorder> recorder = nullptr,
                              AppState* state = nullptr, Desktop desktop = {}, QObject* parent = nullptr);
    ~ShellApplication() override;

    // The updater behind "Check for Updates…" and the settings' Updates section; without one the
    // command stays disabled and the section is left out. Call before the settings first open.
    void setUpdater(Updater& updater);
    // What the background organiser asks: whether the computer saves power, and the language
    // model that names and sums up items (none or unavailable: the built-in rules).
    void setOrganizerBackends(std::shared_ptr<PowerSource> power, std::shared_ptr<LanguageModel> model);
    // What the settings window's tabs work with (the updater comes from `setUpdater`). Call
    // before the settings first open.
    void setSettingsParts(SettingsWindow::Parts parts);
    // The runner of recording scripts from links and "Run Script…"; without one they answer that
    // running scripts is not available.
    void setScriptRunner(ScriptRunner& runner);
    // The record panel (it must outlive the shell): without a HUD, opening the HUD (tray panel,
    // New Recording, its hot key) opens this panel instead.
    void setRecordPanel(RecordPanelWindow& panel);
    // The recorder HUD (it must outlive the shell): what opening the HUD opens.
    void setHUD(HUDController& hud);
    // What takes shots (it must outlive the shell); without it a shot request says shots aren't
    // available.
    void setShots(ShotDesk& shots);
    // The shots pinned over every window.
    ShotPins& pins() { return *pins_; }

    // Shows the Hub and runs the work after launch once the Hub has been painted (or after
    // kLaunchDeadlineMs when it does not come on screen).
    void start();
    static constexpr int kLaunchDeadlineMs = 1000;
    // Handles one forwarded batch of a later launch.
    void receive(const QStringList& messages);

    HubWindow& hub() const { return *hub_; }
    ShellCommands& commands() const { return *commands_; }
    UrlRequestHandler& urlHandler() const { return *urls_; }
    AppDelegate& delegate() const { return *delegate_; }
    // The tray panel, made when it is first needed.
    TrayPanel& trayPanel();
    // The tray icon, made once the first window is painted (registering it waits on the session
    // bus and the tray host) or when the panel is asked for before that.
    TrayIcon& trayIcon();
    SettingsWindow& settingsWindow();
    // Brings the settings window to the front on the tab whose page has this name.
    void showSettings(const QString& pageName);
    // The one listing of the recording presets every view picks from.
    PresetLibrary& presets() const;
    StudioWindow* editorFor(const QString& packagePath) const;
    // Help › Editor Tour: the tour over the editor in front; a notice when no editor is open.
    void showEditorTour();
    // What each new editor window is made with (its sound output, file reveal, hot-key labels).
    void setEditorOptions(std::function<StudioWindow::Options()> makeOptions);
    TextCapture& textCapture() const { return *textCapture_; }
    // The "From video" shot mode: the recordings to save a frame of, in a menu at the pointer.
    void offerFramesFromVideo();
    // The recording a frame shot came from, in the Studio at the frame's time; a notice in the
    // Hub when it is gone.
    void openShotSource(const ShotSource& source);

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

private:
    // The shot capturer's web mode: the "Capture a web page" sheet over the Hub.
    void presentWebCapture();
    void showSavedShot(const ShotPackage& package);
    void connectCommands();
    void followState();
    // Holds freed frames for reuse while a Studio, a take or an export draws them; at rest lets
    // the heaps give them back as they are freed.
    void followFrameWork();
    void chooseScript();
    void openTrayPanel();

    bool uiTesting_;
    // First, so every window the shell shows is kept out of recordings.
    std::unique_ptr<OwnWindowTracker> ownWindows_;
    std::unique_ptr<AppState> ownState_;
    AppState* state_;
    Desktop desktop_;
    std::shared_ptr<LanguageModel> organizerModel_;
    // The application's one player of sound previews.
    std::unique_ptr<SoundPreviewPlayer> soundPreviews_;
    Updater* updater_ = nullptr;
    ScriptRunner* scriptRunner_ = nullptr;
    QPointer<RecordPanelWindow> recordPanel_;
    QPointer<HUDController> hud_;
    QPointer<ShotDesk> shots_;
    std::unique_ptr<ShellRecorder> recorder_;
    std::unique_ptr<ShellCommands> commands_;
    // The shots floating on screen; made before the Hub, whose cards pin and unpin them.
    std::unique_ptr<ShotPins> pins_;
    std::unique_ptr<HubWindow> hub_;
    std::unique_ptr<AlertConsentPrompt> consent_;
    std::unique_ptr<UrlRequestHandler> urls_;
    std::unique_ptr<AppDelegate> delegate_;
    std::unique_ptr<TrayPanel> trayPanel_;
    std::unique_ptr<TrayIcon> tray_;
    std::unique_ptr<ScreenAreaSelector> areaSelector_;
    std::unique_ptr<TextCapture> textCapture_;
    std::unique_ptr<AppIntents> intents_;
    std::unique_ptr<AppIntentsBus> bus_;
    SettingsWindow::Parts settingsParts_;
    std::unique_ptr<SettingsWindow> settings_;
    QHash<QString, QPointer<StudioWindow>> editors_;
    FreedMemoryRelease freedMemory_;
    std::function<StudioWindow::Options()> editorOptions_;
};

} // namespace vistrel
