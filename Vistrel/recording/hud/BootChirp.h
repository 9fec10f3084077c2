#pragma once

// The console's start-up chirp: a short rising two-tone sound (180 Hz to 720 Hz with its fifth
// over 0.42 s) played each time the console opens, when the user has turned it on
// ("hud.bootSound"). One chirp at a time, computed by the first and played on a thread of its own,
// so opening the console never waits for the sound device.

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vistrel {

class AudioOutput;
class SettingsSuite;

class BootChirp {
public:
    using OutputFactory = std::function<std::shared_ptr<AudioOutput>()>;
    static inline const QString enabledKey = QStringLiteral("hud.bootSound");
    static constexpr double kSeconds = 0.42;

    BootChirp(std::shared_ptr<SettingsSuite> settings, OutputFactory makeOutput);
    ~BootChirp();
    BootChirp(const BootChirp&) = delete;
    BootChirp& operator=(const BootChirp&) = delete;

    // The chirp's samples, one channel at `rate`.
    static std::vector<float> samples(int rate);

    bool enabled() const;
    void setEnabled(bool on);
    // Plays the chirp when it is on and none is playing; returns at once.
    void play();
    bool isPlaying() const { return playing_; }

private:
    std::shared_ptr<SettingsSuite> settings_;
    OutputFactory makeOutput_;
    std::vector<float> sound_; // on the player thread
    std::atomic<bool> playing_ = false;
    std::mutex mutex_;
    std::shared_ptr<AudioOutput> output_; // while a chirp plays, so the destructor can end it
    std::jthread player_;
};

} // namespace vistrel
