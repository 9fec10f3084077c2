#include "Vistrel/timeline/TimelineMedia.h"

#include "Vistrel/timeline/MediaCachePool.h"

#include <QPointer>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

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

namespace {

// Visits the filmstrip's samples of `map` in order as (output time, grid source time).
template <typename Visit>
void forEachSample(const TimeMap& map, Visit visit) {
    const double duration = map.outputDuration();
    if (!(duration > 0)) return;
    const double step = std::max(TimelineMedia::kGridSeconds, duration / TimelineMedia::kMaxSamples);
    const double first = step * 0.5;
    for (double k = 0;; ++k) {
        const double output = std::fma(k, step, first);
        if (!(output < duration)) break;
        const double source = map.sourceTime(output);
        if (std::isfinite(source))
            visit(output, std::round(source / TimelineMedia::kGridSeconds) * TimelineMedia::kGridSeconds);
    }
}

} // namespace

std::set<double> TimelineMedia::wantedTimes(const TimeMap& map) {
    std::set<double> wanted;
    forEachSample(map, [&wanted](double, double source) { wanted.insert(source); });
    return wanted;
}

std::set<double> TimelineMedia::shownTimes(const TimeMap& map, const TimeRange& onScreen) {
    std::set<double> shown;
    std::optional<double> before;
    bool beyond = false;
    forEachSample(map, [&](double output, double source) {
        if (beyond) return;
        if (output < onScreen.start) {
            before = source;
            return;
        }
        shown.insert(source);
        beyond = output > onScreen.end;
    });
    if (before) shown.insert(*before);
    return shown;
}

QImage TimelineMedia::thumbnail(double sourceTime) const {
    if (thumbTimes_.empty()) return {};
    auto index = std::size_t(std::lower_bound(thumbTimes_.begin(), thumbTimes_.end(), sourceTime) - thumbTimes_.begin());
    index = std::min(index, thumbTimes_.size() - 1);
    if (index > 0 && sourceTime - thumbTimes_[index - 1] < std::abs(thumbTimes_[index] - sourceTime)) --index;
    const auto found = thumbs_.find(thumbTimes_[index]);
    return found == thumbs_.end() ? QImage() : found->second;
}

void TimelineMedia::loadThumbnails(const QString& recording, const TimeMap& map,
                                   const std::optional<TimeRange>& onScreen) {
    if (thumbFile_ != recording) {
        thumbFile_ = recording;
        thumbs_.clear();
        setThumbTimes({});
    }
    std::set<double> wanted = wantedTimes(map);
    const std::set<double> shown = onScreen ? shownTimes(map, *onScreen) : wanted;
    std::vector<double> first, rest;
    for (const double time : wanted)
        if (!thumbs_.contains(time)) (shown.contains(time) ? first : rest).push_back(time);
    if (first.empty() && rest.empty()) return; // a request still pending stays pending

    if (thumbTask_) thumbTask_->cancel();
    std::stop_source stop;
    const QPointer<TimelineMedia> self(this);
    thumbTask_ = Request{services_.clock->after(kMergeDelaySeconds,
                                                [self, recording, first, rest, wanted, stop]() mutable {
                                                    if (!self || stop.stop_requested()) return;
                                                    self->thumbTask_->started = true;
                                                    self->thumbTask_->asked.insert(first.begin(), first.end());
                                                    self->decodeThumbnails(recording, std::move(first), wanted,
                                                                           stop, Batch::shown);
                                                    self->decodeThumbnails(recording, std::move(rest),
                                                                           std::move(wanted), stop, Batch::rest);
                                                }),
                         stop, wanted};
}

void TimelineMedia::showStretch(const TimeMap& map, const TimeRange& onScreen) {
    // Until its delay passes, a request's own shown batch is still to come.
    if (!thumbTask_ || !thumbTask_->started || !thumbFile_) return;
    Request& request = *thumbTask_;
    std::vector<double> missing;
    for (const double time : shownTimes(map, onScreen))
        if (request.wanted.contains(time) && !thumbs_.contains(time) && request.asked.insert(time).second)
            missing.push_back(time);
    decodeThumbnails(*thumbFile_, std::move(missing), request.wanted, request.stop, Batch::shown);
}

void TimelineMedia::decodeThumbnails(const QString& recording, std::vector<double> missing, std::set<double> wanted,
                                     std::stop_source stop, Batch batch) {
    if (missing.empty()) return;
    const QPointer<TimelineMedia> self(this);
    services_.pool->start(
        [self, make = services_.makeThumbnails, recording, missing = std::move(missing), wanted = std::move(wanted),
         stop] {
            std::vector<FilmstripThumbnails::Thumbnail> made = make(recording, missing, stop.get_token());
            onMainThread([self, recording, wanted, stop, made = std::move(made)]() mutable {
                // Only the current request for the current recording may publish.
                if (!self || stop.stop_requested() || self->thumbFile_ != recording) return;
                self->storeThumbnails(std::move(made), wanted);
            });
        },
        batch == Batch::shown ? 1 : 0);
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
