#include "Vistrel/capture/RecordingClock.h"

#include <ctime>

namespace vistrel {

double RecordingClock::hostTime() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void RecordingClock::pause(double host) {
    std::lock_guard lock(mutex_);
    if (pauses_.empty() || pauses_.back().end) pauses_.push_back({host, std::nullopt});
}

void RecordingClock::resume(double host) {
    std::lock_guard lock(mutex_);
    if (!pauses_.empty() && !pauses_.back().end) pauses_.back().end = host;
}

bool RecordingClock::isPaused() const {
    std::lock_guard lock(mutex_);
    return !pauses_.empty() && !pauses_.back().end;
}

void RecordingClock::startIfNeeded(double host) {
    std::lock_guard lock(mutex_);
    if (!start_) start_ = host;
}

bool RecordingClock::hasStarted() const {
    std::lock_guard lock(mutex_);
    return start_.has_value();
}

std::optional<double> RecordingClock::start() const {
    std::lock_guard lock(mutex_);
    return start_;
}

std::vector<RecordingClock::Pause> RecordingClock::pauses() const {
    std::lock_guard lock(mutex_);
    return pauses_;
}

std::optional<double> RecordingClock::recordingTime(double host) const {
    std::lock_guard lock(mutex_);
    return recordingTime(host, start_, pauses_);
}

std::optional<double> RecordingClock::recordingTime(double host, std::optional<double> start,
                                                    const std::vector<Pause>& pauses) {
    if (!start || host < *start) return std::nullopt;
    double paused = 0;
    for (const Pause& span : pauses) {
        if (!span.end) {
            if (host >= span.start) return std::nullopt;
            continue;
        }
        if (span.start <= host && host < *span.end) return std::nullopt;
        if (host >= *span.end) paused += *span.end - span.start;
    }
    return host - *start - paused;
}

std::optional<SampleTime> RecordingClock::retime(SampleTime hostStamp) const {
    if (!hostStamp.isValid()) return std::nullopt;
    const std::optional<double> time = recordingTime(hostStamp.seconds());
    if (!time) return std::nullopt;
    return SampleTime::fromSeconds(*time, hostStamp.timescale >= 601 ? hostStamp.timescale : 600);
}

} // namespace vistrel
