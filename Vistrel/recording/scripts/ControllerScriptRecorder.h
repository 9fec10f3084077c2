#pragma once

// The script runner's recorder over the application's recording controller, its screen grabber
// (displays and windows) and the preset store. The countdown a run sets aside and puts back is
// also written to the user's recording defaults, because starting a take stores the countdown it
// starts with: without that, one scripted take would leave every later take without a countdown.

#include "Vistrel/recording/scripts/ScriptRecorder.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QObject>

#include <memory>

namespace vistrel {

class ControllerScriptRecorder final : public ScriptRecorder {
public:
    // Both must outlive this object; `defaults` may be none (nothing is stored).
    ControllerScriptRecorder(RecordingController& controller, ScreenGrabber& screen,
                             std::shared_ptr<SettingsSuite> defaults);
    ~ControllerScriptRecorder() override { QObject::disconnect(takeEnded_); }

    Phase phase() const override;
    int countdownSeconds() const override;
    void setCountdownSeconds(int seconds) override;
    bool applyPreset(const QString& text) override;
    std::optional<ScreenDisplay> mainDisplay() override;
    void recordDisplay(std::uint32_t displayID) override;
    std::optional<std::uint32_t> findWindow(const QString& app) override;
    void recordWindow(std::uint32_t windowID) override;
    std::optional<qint64> frontmostProcess() override;
    void start() override;
    std::optional<QString> startProblem() const override;
    void stop(std::function<void()> done) override;
    void discard(std::function<void()> done) override;
    void setOnTakeEnded(std::function<void()> ended) override;

private:
    std::vector<ScreenWindow> windows();

    RecordingController& controller_;
    ScreenGrabber& screen_;
    std::shared_ptr<SettingsSuite> defaults_;
    QMetaObject::Connection takeEnded_;
};

} // namespace vistrel
