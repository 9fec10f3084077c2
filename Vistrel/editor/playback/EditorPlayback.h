#pragma once

#include "Vistrel/support/EditorClock.h"

#include "VistrelCore/project/Project.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace vistrel {

class EditorDocument;
class EditorPreview;
class EditorSession;

// The preview player of the open project: the playhead, seeking and scrubbing, play, pause and
// speed, the player's own time reports, and keeping the preview rebuilt after changes. Main
// thread only; the player's reports may come from any thread and are applied here.
class EditorPlayback final : public QObject {
    Q_OBJECT
public:
    static constexpr double scrubToleranceSeconds = 0.15;
    static constexpr double endMarginSeconds = 0.01;
    static constexpr double restartMarginSeconds = 0.05;
    static constexpr double fastRebuildDelaySeconds = 0.04;
    static constexpr double slowRebuildDelaySeconds = 0.18;

    EditorPlayback(EditorDocument& document, EditorSession& session, std::shared_ptr<EditorClock> clock,
                   std::shared_ptr<EditorPreview> preview, QObject* parent = nullptr);

    double playhead() const { return playhead_; }
    void setPlayhead(double outputSeconds);
    // An exact jump of the playhead; times that are not finite are ignored.
    void seek(double outputSeconds);
    // One step of a playhead drag: at most one seek is in flight, and only the newest position
    // waits for it.
    void scrub(double outputSeconds);
    void endScrub();
    bool scrubbing() const { return scrubbing_; }
    std::int64_t scrubGeneration() const { return scrubGeneration_; }
    void togglePlayback();
    // Stops playback where it is; never starts it.
    void pause();
    bool isPlaying() const { return isPlaying_; }
    double playbackRate() const { return playbackRate_; }
    void setPlaybackRate(double rate);
    // The player's periodic time report.
    void playerTimeChanged(double seconds, bool playing);
    // The duration the player plays: the built preview's, else the project's.
    double playbackDuration();

    // ---- The preview ------------------------------------------------------------------------
    // Rebuilds after a short delay (none when `immediate`); a full rebuild also re-times it.
    void schedulePreviewRebuild(bool slow, bool immediate);
    // The project the preview shows: the crop editor shows the whole recording, unzoomed, in the
    // recording's own shape when a tall format would hide most of a wide recording.
    Project previewProject() const;
    // Why the last preview rebuild failed; cleared by a successful full rebuild.
    const std::optional<QString>& mediaError() const { return mediaError_; }
    // Halts the player without touching the playhead (the package is gone, say).
    void haltPlayer();
    // Stops the player and drops its reports and any pending rebuild.
    void close();

signals:
    void playheadChanged();
    // Playing, its rate or scrubbing changed.
    void playStateChanged();
    // A preview rebuild was started or ended, or failed.
    void previewChanged();

private:
    struct PendingRebuild {
        EditorClock::TaskHandle task;
        bool slow = false;
    };

    void observePreview();
    void previewBuilt(const std::optional<QString>& failure);
    double clampedPosition(double outputSeconds);
    void issueScrubSeek();
    void movePlayhead(double position);

    EditorDocument& document_;
    EditorSession& session_;
    std::shared_ptr<EditorClock> clock_;
    std::shared_ptr<EditorPreview> preview_;
    double playhead_ = 0;
    bool isPlaying_ = false;
    double playbackRate_ = 1;
    bool scrubbing_ = false;
    bool scrubSeeking_ = false;
    std::optional<double> scrubTarget_;
    std::int64_t scrubGeneration_ = 0;
    std::optional<QString> mediaError_;
    PendingRebuild rebuild_;
};

} // namespace vistrel
