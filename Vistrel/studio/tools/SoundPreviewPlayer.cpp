#include "Vistrel/studio/tools/SoundPreviewPlayer.h"

#include "Render/media/SoundClip.h"
#include "Render/platform/AudioOutput.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <vector>

namespace vistrel {
namespace {

std::atomic<SoundPreviewPlayer*> sharedPlayer = nullptr;

} // namespace

SoundPreviewPlayer::SoundPreviewPlayer(OutputFactory makeOutput)
    : makeOutput_(std::move(makeOutput)), worker_([this](std::stop_token stop) { run(stop); }) {}

SoundPreviewPlayer::~SoundPreviewPlayer() {
    worker_.request_stop();
    {
        std::lock_guard lock(mutex_);
        if (output_) output_->stop();
    }
    worker_.join();
    SoundPreviewPlayer* self = this;
    sharedPlayer.compare_exchange_strong(self, nullptr);
}

SoundPreviewPlayer* SoundPreviewPlayer::shared() { return sharedPlayer.load(); }

void SoundPreviewPlayer::setShared(SoundPreviewPlayer* player) { sharedPlayer.store(player); }

double SoundPreviewPlayer::previewGain(double effectsVolume) {
    if (!(effectsVolume > 0)) return 0; // also NaN
    return std::min(effectsVolume, fullEffectsVolume) / fullEffectsVolume;
}

void SoundPreviewPlayer::play(const QString& file, double gain) {
    if (!makeOutput_) return;
    {
        std::lock_guard lock(mutex_);
        pending_ = Request{file, std::clamp(std::isfinite(gain) ? gain : 0.0, 0.0, 1.0)};
        // The sound playing now ends here; the worker then takes the new one.
        if (output_) output_->stop();
    }
    wake_.notify_one();
}

void SoundPreviewPlayer::previewEffect(const ClickSound::Effect& effect, double effectsVolume) {
    QString file;
    try {
        file = ClickSound::fileURL(effect);
    } catch (const std::exception&) {
        return; // no sound file, no preview
    }
    play(file, previewGain(effectsVolume));
}

int SoundPreviewPlayer::startedCount() const {
    std::lock_guard lock(mutex_);
    return started_;
}

void SoundPreviewPlayer::run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return pending_.has_value(); })) return;
            request = std::move(*pending_);
            pending_.reset();
        }
        playOne(request, stop);
    }
}

void SoundPreviewPlayer::playOne(const Request& request, const std::stop_token& stop) {
    using namespace std::chrono_literals;
    std::vector<float> sound = SoundClip::readStart(request.file, longestSeconds);
    if (sound.empty()) return;
    for (float& sample : sound)
        sample *= float(request.gain);
    std::shared_ptr<AudioOutput> output = makeOutput_();
    if (!output || !output->start(2)) return;
    {
        std::lock_guard lock(mutex_);
        // A newer preview came while this one was read: it plays instead.
        if (stop.stop_requested() || pending_) {
            output->stop();
            return;
        }
        output_ = output;
        ++started_;
    }
    // Written in one go; the stream is kept open until the device has played it all, or a newer
    // preview stops it.
    if (output->write(sound)) {
        const std::int64_t frames = std::int64_t(sound.size() / 2);
        const int longestWaits = int(longestSeconds * 100) + 100;
        for (int waited = 0; waited < longestWaits && output->playedFrames() < frames && !stop.stop_requested();
             ++waited) {
            {
                std::lock_guard lock(mutex_);
                if (pending_) break;
            }
            std::this_thread::sleep_for(10ms);
        }
    }
    std::lock_guard lock(mutex_);
    output->stop();
    if (output_ == output) output_.reset();
}

} // namespace vistrel
