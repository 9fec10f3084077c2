#pragma once

// Doubles for the shell's collaborators: each records what it was asked, in order, as short
// lines ("recorder.start", "notice: …"), so a test compares one list.

#include "Vistrel/shell/ConsentPrompt.h"
#include "Vistrel/shell/ShellActions.h"
#include "Vistrel/shell/ShellRecorder.h"

#include <QStringList>

#include <map>

namespace vistrel {

class FakeShellRecorder final : public ShellRecorder {
public:
    explicit FakeShellRecorder(QStringList& log) : log_(log) {}

    State current = State::idle;
    int seconds = 0;
    bool permissionMissing = false;
    // The state a start leaves the recorder in.
    State afterStart = State::recording;
    std::optional<QString> camera;
    std::optional<QString> microphone;

    State state() const override { return current; }
    int countdownSeconds() const override { return seconds; }
    bool needsScreenPermission() const override { return permissionMissing; }
    void start(std::function<void()> done) override {
        log_ << QStringLiteral("recorder.start");
        if (current == State::idle) current = afterStart;
        done();
    }
    void stop(StopMethod via, std::function<void()> done) override {
        log_ << QStringLiteral("recorder.stop %1").arg(enumText(via));
        current = State::idle;
        done();
    }
    void discard() override { log_ << QStringLiteral("recorder.discard"); }
    void pause() override { log_ << QStringLiteral("recorder.pause"); }
    void resume() override { log_ << QStringLiteral("recorder.resume"); }
    void toggle(StopMethod via) override { log_ << QStringLiteral("recorder.toggle %1").arg(enumText(via)); }
    void cancelCountdown() override {
        log_ << QStringLiteral("recorder.cancelCountdown");
        current = State::idle;
    }
    void stopAndWait(std::function<void()> done) override {
        log_ << QStringLiteral("recorder.stopAndWait");
        stopAndWaitDone = std::move(done);
    }
    void setTargetWindow(quint64 id) override { log_ << QStringLiteral("recorder.target %1").arg(id); }
    std::optional<QString> cameraID() const override { return camera; }
    void setCameraID(const QString& id) override {
        camera = id;
        log_ << QStringLiteral("recorder.camera %1").arg(id);
    }
    std::optional<QString> microphoneID() const override { return microphone; }
    void setMicrophoneID(const QString& id) override {
        microphone = id;
        log_ << QStringLiteral("recorder.mic %1").arg(id);
    }
    void clearNextTakeChoices() override { log_ << QStringLiteral("recorder.clearChoices"); }

    // A stopAndWait in progress; the test finishes it.
    std::function<void()> stopAndWaitDone;

private:
    QStringList& log_;
};

class FakeShellActions final : public ShellActions {
public:
    explicit FakeShellActions(QStringList& log) : log_(log) {}

    std::map<QString, quint64> windows; // application name → window id
    std::optional<QString> camera = QStringLiteral("cam0");
    std::optional<QString> microphone = QStringLiteral("mic0");
    std::optional<QString> presetError;
    int exports = 0;
    QString currentNotice;

    void activate() override { log_ << QStringLiteral("activate"); }
    QString notice() const override { return currentNotice; }
    void setNotice(const QString& text) override {
        currentNotice = text;
        log_ << QStringLiteral("notice: ") + text;
    }
    void openEditor(const QString& path) override { log_ << QStringLiteral("editor: ") + path; }
    void openArchive(const QString& path) override { log_ << QStringLiteral("archive: ") + path; }
    PresetImport importPreset(const QString& path) override {
        log_ << QStringLiteral("preset: ") + path;
        return {presetError};
    }
    void showCaptureNotice(CaptureNotice kind, const std::optional<QString>& caller) override {
        static const char* const names[] = {"shot", "recording", "script"};
        log_ << QStringLiteral("capture notice %1 by %2").arg(QLatin1String(names[int(kind)]), caller.value_or(QStringLiteral("-")));
    }
    void runScript(const RecordingScript& script) override {
        log_ << QStringLiteral("run script %1 (%2 steps)").arg(script.name).arg(script.steps.size());
    }
    void findWindow(const QString& text, std::function<void(std::optional<quint64>)> found) override {
        log_ << QStringLiteral("find window ") + text;
        for (const auto& [name, id] : windows)
            if (name.contains(text, Qt::CaseInsensitive)) return found(id);
        found(std::nullopt);
    }
    std::optional<QString> firstCameraID() const override { return camera; }
    std::optional<QString> firstMicrophoneID() const override { return microphone; }
    void takeShot(ShotCaptureMode mode) override { log_ << QStringLiteral("shot ") + enumText(mode); }
    void toggleHUD() override { log_ << QStringLiteral("hud.toggle"); }
    void openHUD() override { log_ << QStringLiteral("hud.open"); }
    void captureText() override { log_ << QStringLiteral("captureText"); }
    void showHub() override { log_ << QStringLiteral("hub.show"); }
    void saveAllEditors() override { log_ << QStringLiteral("saveAllEditors"); }
    int runningExports() const override { return exports; }
    void cancelAllExports() override {
        log_ << QStringLiteral("cancelAllExports");
        exports = 0;
    }

private:
    QStringList& log_;
};

// Answers consent with `answer` and keeps what it was asked.
class ScriptedConsent final : public ConsentPrompt {
public:
    explicit ScriptedConsent(QStringList& log) : log_(log) {}

    bool answer = true;
    QString lastMessage;
    QString lastAction;

    bool confirm(const QString& message, const QString& action) override {
        lastMessage = message;
        lastAction = action;
        log_ << QStringLiteral("consent [%1]").arg(action);
        return answer;
    }

private:
    QStringList& log_;
};

} // namespace vistrel
