#pragma once

// The recorder the shell runs with while no recording controller is attached: it stays idle
// and refuses every start, so every path that asks it reports "couldn't start".

#include "Vistrel/shell/ShellRecorder.h"

namespace vistrel {

class IdleRecorder final : public ShellRecorder {
    Q_OBJECT
public:
    using ShellRecorder::ShellRecorder;

    State state() const override { return State::idle; }
    int countdownSeconds() const override { return 0; }
    bool needsScreenPermission() const override { return false; }
    void start(std::function<void()> done) override { done(); }
    void stop(StopMethod, std::function<void()> done) override { done(); }
    void discard() override {}
    void pause() override {}
    void resume() override {}
    void toggle(StopMethod) override {}
    void cancelCountdown() override {}
    void stopAndWait(std::function<void()> done) override { done(); }
    void setTargetWindow(quint64) override {}
    std::optional<QString> cameraID() const override { return std::nullopt; }
    void setCameraID(const QString&) override {}
    std::optional<QString> microphoneID() const override { return std::nullopt; }
    void setMicrophoneID(const QString&) override {}
    void clearNextTakeChoices() override {}
};

} // namespace vistrel
