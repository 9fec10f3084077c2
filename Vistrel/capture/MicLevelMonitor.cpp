#include "Vistrel/capture/MicLevelMonitor.h"

#include "Vistrel/capture/LevelMeter.h"
#include "VistrelCore/support/UserFacingError.h"

#include <vector>

namespace vistrel {

MicLevelMonitor::MicLevelMonitor(CaptureDevices& devices, QObject* parent) : QObject(parent), devices_(devices) {
    pollTimer_.setInterval(kPollIntervalMs);
    connect(&pollTimer_, &QTimer::timeout, this, [this] { applyPoll(recentDbfs()); });
    autoStop_.setSingleShot(true);
    autoStop_.setInterval(kAutoStopMs);
    connect(&autoStop_, &QTimer::timeout, this, &MicLevelMonitor::stop);
}

MicLevelMonitor::~MicLevelMonitor() { stop(); }

void MicLevelMonitor::start(const std::optional<QString>& deviceID, const std::optional<CaptureDeviceInfo>& listed) {
    stop();
    if (!deviceID) return;
    std::optional<CaptureDeviceInfo> device = listed && listed->id == *deviceID ? listed : std::nullopt;
    if (!device)
        for (const CaptureDeviceInfo& candidate : devices_.devices(CaptureKind::microphone))
            if (candidate.id == *deviceID) device = candidate;
    if (!device) return;
    try {
        stream_ = devices_.open(CaptureKind::microphone, *device);
    } catch (const UserFacingError&) {
        return;
    }
    CaptureStream::Callbacks callbacks;
    callbacks.audio = [this](AudioSample sample) {
        std::lock_guard lock(samplesMutex_);
        recentSampleRate_ = sample.sampleRate;
        // Mono for the meter: the first channel.
        for (std::size_t i = 0; i < sample.samples.size(); i += std::size_t(std::max(1, sample.channels)))
            recentSamples_.push_back(sample.samples[i]);
        const std::size_t keep = std::size_t(std::max(1, recentSampleRate_ * kPollIntervalMs / 1000));
        while (recentSamples_.size() > keep) recentSamples_.pop_front();
    };
    // The level is read once a poll: sound in buffers of that length wakes its thread no more.
    stream_->setAudioBufferMs(kPollIntervalMs);
    stream_->start(std::move(callbacks));
    setActive(true);
    pollTimer_.start();
    autoStop_.start();
}

void MicLevelMonitor::stop() {
    pollTimer_.stop();
    autoStop_.stop();
    if (stream_) {
        stream_->stop();
        stream_.reset();
    }
    {
        std::lock_guard lock(samplesMutex_);
        recentSamples_.clear();
    }
    setLevel(0);
    setActive(false);
}

std::optional<double> MicLevelMonitor::recentDbfs() {
    std::vector<float> samples;
    {
        std::lock_guard lock(samplesMutex_);
        samples.assign(recentSamples_.begin(), recentSamples_.end());
    }
    const std::optional<float> rms = LevelMeter::rms(samples);
    if (!rms) return std::nullopt;
    return LevelMeter::decibels(*rms);
}

void MicLevelMonitor::applyPoll(std::optional<double> dbfs) {
    if (!dbfs) return;
    setLevel(LevelMeter::previewLevel(level_, LevelMeter::scaled(*dbfs, kFloorDb)));
}

void MicLevelMonitor::setLevel(double level) {
    if (level == level_) return;
    level_ = level;
    emit levelChanged(level_);
}

void MicLevelMonitor::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    emit activeChanged(active_);
}

} // namespace vistrel
