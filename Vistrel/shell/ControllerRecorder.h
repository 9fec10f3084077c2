#pragma once

// The shell's recorder over the application's recording controller: states and commands are
// passed through, and the callbacks of stop and stopAndWait run when the controller's future says
// it is at rest again, so nothing that waits on them (quitting) goes on while a writer runs.

#include "Vistrel/shell/ShellRecorder.h"

#include <memory>

namespace vistrel {

class RecordingController;

class ControllerRecorder final : public ShellRecorder {
    Q_OBJECT
public:
    // Owns the controller; whatever its environment points at must outlive this object.
    explicit ControllerRecorder(std::unique_ptr<RecordingController> controller, QObject* parent = nullptr);
    ~ControllerRecorder() override;

    RecordingController& controller() const { return *controller_; }

    State state() const override;
    int countdownSeconds() const override;
    bool needsScreenPermission() const override;
    void start(std::function<void()> done) override;
    void stop(StopMethod via, std::function<void()> done) override;
    void discard() override;
    void pause() override;
    void resume() override;
    void toggle(StopMethod via) override;
    void cancelCountdown() override;
    void stopAndWait(std::function<void()> done) override;
    void setTargetWindow(quint64 windowID) override;
    std::optional<QString> cameraID() const override;
    void setCameraID(const QString& id) override;
    std::optional<QString> microphoneID() const override;
    void setMicrophoneID(const QString& id) override;
    void clearNextTakeChoices() override;

private:
    std::unique_ptr<RecordingController> controller_;
};

} // namespace vistrel
