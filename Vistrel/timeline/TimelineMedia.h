#pragma once

#include "Vistrel/support/EditorClock.h"
#include "Vistrel/timeline/AudioLevelsMemo.h"

#include "Render/media/FilmstripThumbnails.h"
#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/project/TimeRange.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <vector>

class QThreadPool;

namespace vistrel {

// What a timeline media cache runs with; every member has a working default.
struct TimelineMediaServices {
    std::shared_ptr<EditorClock> clock;
    std::function<std::vector<FilmstripThumbnails::Thumbnail>(const QString&, const std::vector<double>&,
                                                              std::stop_token)>
        makeThumbnails;
    AudioLevelsMemo* memo = nullptr; // the shared memo when null
    QThreadPool* pool = nullptr;     // the media cache's low-priority pool when null
};

// What one timeline view draws under its video lane: a filmstrip of small thumbnails of the
// screen recording on a 0.5 s source grid, and the narration's waveform. Decoding runs on a
// low-priority pool, the thumbnails of the stretch on screen first and published on their own,
// so a long recording shows its first filmstrip without waiting for the rest; results are applied
// on the main thread only while their request is still the current one for the same file. Thumbnails live with the instance; audio levels come from
// the shared memo. Main thread only.
class TimelineMedia final : public QObject {
    Q_OBJECT
public:
    using ThumbnailMaker = decltype(TimelineMediaServices::makeThumbnails);

    using Services = TimelineMediaServices;

    static constexpr double kGridSeconds = 0.5;
    static constexpr double kMaxSamples = 160;
    static constexpr double kMergeDelaySeconds = 0.35; // bursts of edits become one decode
    static constexpr std::size_t kPruneAbove = 480;

    explicit TimelineMedia(Services services = {}, QObject* parent = nullptr);
    ~TimelineMedia() override;

    // ---- Filmstrip ----------------------------------------------------------------------------
    const std::vector<double>& thumbTimes() const { return thumbTimes_; }
    // The cached thumbnail nearest to `sourceTime` (the later one on a tie); null when none.
    QImage thumbnail(double sourceTime) const;
    // Asks for the thumbnails of `recording` that the edit `map` shows; returns at once. Those
    // for the output stretch `onScreen` are decoded and published before the rest.
    void loadThumbnails(const QString& recording, const TimeMap& map,
                        const std::optional<TimeRange>& onScreen = std::nullopt);
    // The grid source times a filmstrip of `map` samples: at most kMaxSamples output times,
    // at least 0.5 s apart, each shown source time rounded to the grid.
    static std::set<double> wantedTimes(const TimeMap& map);
    // The user scrolled or zoomed to the output stretch `onScreen` of the same edit: its
    // thumbnails not yet made or asked for are decoded ahead of the rest of the current request.
    void showStretch(const TimeMap& map, const TimeRange& onScreen);
    // The wanted times whose samples a filmstrip of the output stretch `onScreen` draws: those
    // inside it and the nearest one beyond each end, which the tiles at its edges show.
    static std::set<double> shownTimes(const TimeMap& map, const TimeRange& onScreen);

    // ---- Waveform -----------------------------------------------------------------------------
    const std::vector<float>& peaks() const { return peaks_; }
    double peakDuration() const { return peakDuration_; }
    bool hasNoAudio() const { return hasNoAudio_; }
    // Asks for the waveform of `audioFile`; returns at once. The same file again does nothing.
    void loadPeaks(const QString& audioFile);
    // The waveform level 0…1 at `sourceTime`; 0 where nothing is known.
    float level(double sourceTime) const;

signals:
    void thumbTimesChanged();
    void peaksChanged();
    void hasNoAudioChanged();

private:
    struct Request {
        EditorClock::TaskHandle delay;
        std::stop_source stop;
        std::set<double> wanted;
        bool started = false;      // its delay has passed and its batches are on the pool
        std::set<double> asked;    // the times of its shown batches
        void cancel();
    };

    // The shown batch runs before any queued rest, also another view's.
    enum class Batch { shown, rest };
    void decodeThumbnails(const QString& recording, std::vector<double> missing, std::set<double> wanted,
                          std::stop_source stop, Batch batch);
    void storeThumbnails(std::vector<FilmstripThumbnails::Thumbnail> made, const std::set<double>& wanted);
    void setThumbTimes(std::vector<double> times);
    void setPeaks(std::vector<float> peaks, double duration);
    void setHasNoAudio(bool value);

    Services services_;
    std::vector<double> thumbTimes_;
    std::map<double, QImage> thumbs_;
    std::optional<QString> thumbFile_;
    std::optional<Request> thumbTask_;
    std::vector<float> peaks_;
    double peakDuration_ = 0;
    bool hasNoAudio_ = false;
    std::optional<QString> peakFile_;
    std::optional<std::stop_source> peakTask_;
};

} // namespace vistrel
