#include "Vistrel/timeline/TimelineMedia.h"

#include "Vistrel/timeline/MediaCachePool.h"

#include <QPointer>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vistrel {

void TimelineMedia::Request::cancel() {
    if (delay) delay->cancel();
    stop.request_stop(); // a decode already running ends early; its result is dropped
}

TimelineMedia::TimelineMedia(Services services, QObject* parent) : QObject(parent), services_(std::move(services)) {
    if (!services_.clock) services_.clock = EditorClock::system();
    if (!services_.makeThumbnails) services_.makeThumbnails = &FilmstripThumbnails::make;
    if (!services_.memo) services_.memo = &AudioLevelsMemo::shared();
    if (!services_.pool) services_.pool = mediaCachePool();
}

TimelineMedia::~TimelineMedia() {
    if (thumbTask_) thumbTask_->cancel();
    if (peakTask_) peakTask_->request_stop();
}

// ---- Filmstrip --------------------------------------------------------------------------------

std::set<double> TimelineMedia::wantedTimes(const TimeMap& map) {
    std::set<double> wanted;
    const double duration = map.outputDuration();
    if (!(duration > 0)) return wanted;
    const double step = std::max(kGridSeconds, duration / kMaxSamples);
    const double first = step * 0.5;
    for (double k = 0;; ++k) {
        const double output = std::fma(k, step, first);
        if (!(output < duration)) break;
        const double source = map.sourceTime(output);
        if (std::isfinite(source)) wanted.insert(std::round(source / kGridSeconds) * kGridSeconds);
    }
    return wanted;
}

QImage TimelineMedia::thumbnail(double sourceTime) const {
    if (thumbTimes_.empty()) return {};
    auto index = std::size_t(std::lower_bound(thumbTimes_.begin(), thumbTimes_.end(), sourceTime) - thumbTimes_.begin());
    index = std::min(index, thumbTimes_.size() - 1);
    if (index > 0 && sourceTime - thumbTimes_[index - 1] < std::abs(thumbTimes_[index] - sourceTime)) --index;
    const auto found = thumbs_.find(thumbTimes_[index]);
    return found == thumbs_.end() ? QImage() : found->second;
}

void TimelineMedia::loadThumbnails(const QString& recording, const TimeMap& map) {
    if (thumbFile_ != recording) {
        thumbFile_ = recording;
        thumbs_.clear();
        setThumbTimes({});
    }
    std::set<double> wanted = wantedTimes(map);
    std::vector<double> missing;
    std::copy_if(wanted.begin(), wanted.end(), std::back_inserter(missing),
                 [this](double time) { return !thumbs_.contains(time); });
    if (missing.empty()) return; // a request still pending stays pending

    if (thumbTask_) thumbTask_->cancel();
    std::stop_source stop;
    const QPointer<TimelineMedia> self(this);
    thumbTask_ = Request{services_.clock->after(kMergeDelaySeconds,
                                                [self, recording, missing, wanted, stop]() mutable {
                                                    if (self && !stop.stop_requested())
                                                        self->decodeThumbnails(recording, std::move(missing),
                                                                               std::move(wanted), stop);
                                                }),
                         stop};
}

void TimelineMedia::decodeThumbnails(const QString& recording, std::vector<double> missing, std::set<double> wanted,
                                     std::stop_source stop) {
    const QPointer<TimelineMedia> self(this);
    services_.pool->start([self, make = services_.makeThumbnails, recording, missing = std::move(missing),
                           wanted = std::move(wanted), stop] {
        std::vector<FilmstripThumbnails::Thumbnail> made = make(recording, missing, stop.get_token());
        onMainThread([self, recording, wanted, stop, made = std::move(made)]() mutable {
            // Only the current request for the current recording may publish.
            if (!self || stop.stop_requested() || self->thumbFile_ != recording) return;
            self->storeThumbnails(std::move(made), wanted);
        });
    });
}

void TimelineMedia::storeThumbnails(std::vector<FilmstripThumbnails::Thumbnail> made, const std::set<double>& wanted) {
    for (auto& [time, picture] : made) thumbs_[time] = std::move(picture);
    if (thumbs_.size() > kPruneAbove)
        std::erase_if(thumbs_, [&wanted](const auto& entry) { return !wanted.contains(entry.first); });
    std::vector<double> times;
    times.reserve(thumbs_.size());
    for (const auto& entry : thumbs_) times.push_back(entry.first);
    setThumbTimes(std::move(times));
}

void TimelineMedia::setThumbTimes(std::vector<double> times) {
    thumbTimes_ = std::move(times);
    emit thumbTimesChanged();
}

// ---- Waveform ---------------------------------------------------------------------------------

void TimelineMedia::loadPeaks(const QString& audioFile) {
    if (peakFile_ == audioFile) return;
    peakFile_ = audioFile;
    setPeaks({}, 0);
    setHasNoAudio(false);
    if (peakTask_) peakTask_->request_stop();
    std::stop_source stop;
    peakTask_ = stop;
    const QPointer<TimelineMedia> self(this);
    services_.memo->levels(
        audioFile,
        [self, audioFile, stop](std::optional<AudioLevelsMemo::Levels> levels) {
            if (!self || stop.stop_requested() || self->peakFile_ != audioFile) return;
            if (levels)
                self->setPeaks(std::move(levels->waveform), levels->levels.duration);
            else
                self->setHasNoAudio(true);
        },
        stop.get_token());
}

float TimelineMedia::level(double sourceTime) const {
    if (peaks_.empty() || !(peakDuration_ > 0) || !(sourceTime >= 0 && sourceTime < peakDuration_)) return 0;
    const double count = double(peaks_.size());
    return peaks_[std::size_t(std::min(count - 1, std::floor(sourceTime / peakDuration_ * count)))];
}

void TimelineMedia::setPeaks(std::vector<float> peaks, double duration) {
    peaks_ = std::move(peaks);
    peakDuration_ = duration;
    emit peaksChanged();
}

void TimelineMedia::setHasNoAudio(bool value) {
    if (hasNoAudio_ == value) return;
    hasNoAudio_ = value;
    emit hasNoAudioChanged();
}

} // namespace vistrel
