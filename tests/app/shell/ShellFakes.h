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
    explicit FakeShellRecorder(QStringList& log) : m_log(log) {}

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
        m_log << QStringLiteral("recorder.start");
        if (current == State::idle) current = afterStart;
        done();
    }
    void stop(StopMethod via, std::function<void()> done) override {
        m_log << QStringLiteral("recorder.stop %1").arg(enumText(via));
        current = State::idle;
        done();
    }
    void discard() override { m_log << QStringLiteral("recorder.discard"); }
    void pause() override { m_log << QStringLiteral("recorder.pause"); }
    void resume() override { m_log << QStringLiteral("recorder.resume"); }
    void toggle(StopMethod via) override { m_log << QStringLiteral("recorder.toggle %1").arg(enumText(via)); }
    void cancelCountdown() override {
        m_log << QStringLiteral("recorder.cancelCountdown");
        current = State::idle;
    }
    void stopAndWait(std::function<void()> done) override {
        m_log << QStringLiteral("recorder.stopAndWait");
        stopAndWaitDone = std::move(done);
    }
    void setTargetWindow(quint64 id) override { m_log << QStringLiteral("recorder.target %1").arg(id); }
    std::optional<QString> cameraID() const override { return camera; }
    void setCameraID(const QString& id) override {
        camera = id;
        m_log << QStringLiteral("recorder.camera %1").arg(id);
    }
    std::optional<QString> microphoneID() const override { return microphone; }
    void setMicrophoneID(const QString& id) override {
        microphone = id;
        m_log << QStringLiteral("recorder.mic %1").arg(id);
    }
    void clearNextTakeChoices() override { m_log << QStringLiteral("recorder.clearChoices"); }

    // A stopAndWait in progress; the test finishes it.
    std::function<void()> stopAndWaitDone;

private:
    QStringList& m_log;
};

class FakeShellActions final : public ShellActions {
public:
    explicit FakeShellActions(QStringList& log) : m_log(log) {}

    std::map<QString, quint64> windows; // application name → window id
    std::optional<QString> camera = QStringLiteral("cam0");
    std::optional<QString> microphone = QStringLiteral("mic0");
    std::optional<QString> presetError;
    int exports = 0;
    QString currentNotice;

    void activate() override { m_log << QStringLiteral("activate"); }
    QString notice() const override { return currentNotice; }
    void setNotice(const QString& text) override {
        currentNotice = text;
        m_log << QStringLiteral("notice: ") + text;
    }
    void openEditor(const QString& path) override { m_log << QStringLiteral("editor: ") + path; }
    void openArchive(const QString& path) override { m_log << QStringLiteral("archive: ") + path; }
    PresetImport importPreset(const QString& path) override {
        m_log << QStringLiteral("preset: ") + path;
        return {presetError};
    }
    void showCaptureNotice(CaptureNotice kind, const std::optional<QString>& caller) override {
        static const char* const names[] = {"shot", "recording", "script"};
        m_log << QStringLiteral("capture notice %1 by %2").arg(QLatin1String(names[int(kind)]), caller.value_or(QStringLiteral("-")));
    }
    void runScript(const RecordingScript& script) override {
        m_log << QStringLiteral("run script %1 (%2 steps)").arg(script.name).arg(script.steps.size());
    }
    void findWindow(const QString& text, std::function<void(std::optional<quint64>)> found) override {
        m_log << QStringLiteral("find window ") + text;
        for (const auto& [name, id] : windows)
            if (name.contains(text, Qt::CaseInsensitive)) return found(id);
        found(std::nullopt);
    }
    std::optional<QString> firstCameraID() const override { return camera; }
    std::optional<QString> firstMicrophoneID() const override { return microphone; }
    void takeShot(ShotCaptureMode mode) override { m_log << QStringLiteral("shot ") + enumText(mode); }
    void toggleHUD() override { m_log << QStringLiteral("hud.toggle"); }
    void openHUD() override { m_log << QStringLiteral("hud.open"); }
    void captureText() override { m_log << QStringLiteral("captureText"); }
    void showHub() override { m_log << QStringLiteral("hub.show"); }
    void saveAllEditors() override { m_log << QStringLiteral("saveAllEditors"); }
    int runningExports() const override { return exports; }
    void cancelAllExports() override {
        m_log << QStringLiteral("cancelAllExports");
        exports = 0;
    }

private:
    QStringList& m_log;
};

// Answers consent with `answer` and keeps what it was asked.
class ScriptedConsent final : public ConsentPrompt {
public:
    explicit ScriptedConsent(QStringList& log) : m_log(log) {}

    bool answer = true;
    QString lastMessage;
    QString lastAction;

    bool confirm(const QString& message, const QString& action) override {
        lastMessage = message;
        lastAction = action;
        m_log << QStringLiteral("consent [%1]").arg(action);
        return answer;
    }

private:
    QStringList& m_log;
};

} // namespace vistrel
