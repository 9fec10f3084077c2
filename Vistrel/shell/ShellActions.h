#pragma once

// Everything outside the recorder that links, desktop actions, hot keys and quitting reach: the
// application's notice and windows, the recorder HUD, the shot capture, the script runner, the
// capture devices, presets, archives and exports. The application implements it over its real
// windows and services; tests record the calls. Main thread only.

#include "VistrelCore/inputs/RecordingScript.h"
#include "VistrelCore/shots/ShotCaptureMode.h"

#include <QString>

#include <functional>
#include <optional>

namespace vistrel {

class ShellActions {
public:
    // The on-screen notice that names who started a capture.
    enum class CaptureNotice { shot, recording, script };

    virtual ~ShellActions() = default;

    // Brings the application to the front.
    virtual void activate() = 0;
    // The message shown in the Hub's notice banner.
    virtual QString notice() const = 0;
    virtual void setNotice(const QString& text) = 0;
    // Opens the package folder (an absolute, normalised path) in its editor window.
    virtual void openEditor(const QString& packagePath) = 0;
    // Imports a project archive and opens the new project; failures become the notice.
    virtual void openArchive(const QString& archivePath) = 0;
    // Imports a preset file; the error's description on failure, else the preset's name.
    struct PresetImport {
        std::optional<QString> error;
    };
    virtual PresetImport importPreset(const QString& presetPath) = 0;

    // "Screenshot taken by …", "Recording started by …", "Script started by …"; no caller names
    // the command line.
    virtual void showCaptureNotice(CaptureNotice kind, const std::optional<QString>& caller) = 0;
    virtual void runScript(const RecordingScript& script) = 0;
    // The id of the first open window whose application name contains `text` (ignoring case);
    // answered later, on the main thread.
    virtual void findWindow(const QString& text, std::function<void(std::optional<quint64>)> found) = 0;
    virtual std::optional<QString> firstCameraID() const = 0;
    virtual std::optional<QString> firstMicrophoneID() const = 0;

    // Takes a shot: through the HUD when it is visible, else with the Hub moved aside first.
    virtual void takeShot(ShotCaptureMode mode) = 0;
    // Shows or hides the recorder HUD (it opens only while the recorder is idle).
    virtual void toggleHUD() = 0;
    // Opens the recorder HUD and minimises a visible Hub; beeps while a take is under way.
    virtual void openHUD() = 0;
    // Starts a text capture; it reports through toasts.
    virtual void captureText() = 0;
    // Shows the Hub window (restoring it when minimised).
    virtual void showHub() = 0;

    // Saves every open editor.
    virtual void saveAllEditors() = 0;
    virtual int runningExports() const = 0;
    virtual void cancelAllExports() = 0;
};

} // namespace vistrel
