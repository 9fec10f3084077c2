#include "Vistrel/exporting/FinishChime.h"

#include "Render/media/SoundClip.h"
#include "Render/platform/AudioOutput.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <chrono>

namespace vistrel {

FinishChime::FinishChime(QString soundFile, OutputFactory makeOutput)
    : soundFile_(std::move(soundFile)), makeOutput_(std::move(makeOutput)),
      worker_([this](std::stop_token stop) { run(stop); }) {}

FinishChime::~FinishChime() {
    worker_.request_stop();
    {
        std::lock_guard lock(mutex_);
        if (output_) output_->stop();
    }
    worker_.join();
}

QString FinishChime::themeSound(const QString& name) {
    for (const QString& extension : {QStringLiteral(".oga"), QStringLiteral(".ogg"), QStringLiteral(".wav")}) {
        const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                     QStringLiteral("sounds/freedesktop/stereo/") + name + extension);
        if (!found.isEmpty()) return found;
    }
    return {};
}

void FinishChime::play() {
    if (soundFile_.isEmpty() || !makeOutput_) return;
    {
        std::lock_guard lock(mutex_);
        ++pending_;
    }
    wake_.notify_one();
}

const std::vector<float>& FinishChime::samples() {
    if (decoded_) return samples_;
    decoded_ = true;
    samples_ = SoundClip::readStart(soundFile_, longestSeconds);
    return samples_;
}

void FinishChime::run(std::stop_token stop) {
    using namespace std::chrono_literals;
    while (!stop.stop_requested()) {
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return pending_ > 0; })) return;
            --pending_;
        }
        const std::vector<float>& sound = samples();
        if (sound.empty()) continue;
        std::shared_ptr<AudioOutput> output = makeOutput_();
        if (!output || !output->start(2)) continue;
        {
            std::lock_guard lock(mutex_);
            if (stop.stop_requested()) return;
            output_ = output;
        }
        // Written in one go; the stream is kept open until the device has played it all.
        if (output->write(sound)) {
            const std::int64_t frames = std::int64_t(sound.size() / 2);
            for (int waited = 0; output->playedFrames() < frames && !stop.stop_requested() && waited < 400; ++waited)
                std::this_thread::sleep_for(10ms);
        }
        std::lock_guard lock(mutex_);
        output->stop();
        output_.reset();
    }
}

} // namespace vistrel
