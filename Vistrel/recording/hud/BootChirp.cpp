#include "Vistrel/recording/hud/BootChirp.h"

#include "Render/platform/AudioOutput.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace vistrel {

BootChirp::BootChirp(std::shared_ptr<SettingsSuite> settings, OutputFactory makeOutput)
    : settings_(std::move(settings)), makeOutput_(std::move(makeOutput)) {}

BootChirp::~BootChirp() {
    player_.request_stop();
    {
        const std::lock_guard lock(mutex_);
        if (output_) output_->stop();
    }
    if (player_.joinable()) player_.join();
}

std::vector<float> BootChirp::samples(int rate) {
    const int frames = int(std::lround(kSeconds * rate));
    std::vector<float> out(std::size_t(std::max(frames, 0)));
    double fundamental = 0;
    double fifth = 0;
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        const double p = t / kSeconds;
        // 180 Hz rising exponentially over two octaves.
        const double omega = 2 * std::numbers::pi * 180 * std::pow(2.0, 2 * p);
        fundamental += omega / rate;
        fifth += 1.5 * omega / rate;
        const double attack = std::min(1.0, t / 0.02);
        const double decay = (1 - p) * (1 - p);
        out[std::size_t(i)] = float(decay * attack * (0.3 * std::sin(fifth) + 0.7 * std::sin(fundamental)) * 0.12);
    }
    return out;
}

bool BootChirp::enabled() const {
    return settings_ && settings_->flag(enabledKey);
}

void BootChirp::setEnabled(bool on) {
    if (settings_) settings_->setText(enabledKey, on ? QStringLiteral("true") : QStringLiteral("false"));
}

void BootChirp::play() {
    if (!enabled() || !makeOutput_ || playing_.exchange(true)) return;
    if (player_.joinable()) player_.join();
    player_ = std::jthread([this](std::stop_token stop) {
        using namespace std::chrono_literals;
        // Computed by the first chirp: one player thread at a time touches it.
        if (sound_.empty()) sound_ = samples(AudioOutput::kSampleRate);
        std::shared_ptr<AudioOutput> output = makeOutput_();
        if (output && output->start(1)) {
            {
                const std::lock_guard lock(mutex_);
                output_ = output;
            }
            if (!stop.stop_requested() && output->write(sound_)) {
                const std::int64_t frames = std::int64_t(sound_.size());
                for (int waited = 0; output->playedFrames() < frames && !stop.stop_requested() && waited < 100; ++waited)
                    std::this_thread::sleep_for(10ms);
            }
            const std::lock_guard lock(mutex_);
            output->stop();
            output_.reset();
        }
        playing_ = false;
    });
}

} // namespace vistrel
