#pragma once

#include "Render/composition/VideoComposition.h"
#include "Render/playback/PlayerItem.h"

#include <QImage>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace vistrel {

class AudioOutput;
class Compositor;

// Plays a composition: its frames drawn by the compositor ahead of time on worker threads, its
// sound mixed and sent to an audio output, whose played position is the clock the pictures
// follow. Rates other than 1 keep the pitch of the sound; at 2 and above only every second
// (third, …) frame is drawn. When drawing falls behind the sound, it starts again ahead of the
// clock and draws fewer frames (FramePacer), so the picture keeps up; when the decoding falls
// behind, it leaves out unreferenced frames and, far behind, starts again at a key frame. Seeks
// land on the frame the exporter draws at that time.
//
// Threads: every public method is called from one controlling thread (the user interface's);
// seek completions run on a worker thread. Inside, one thread feeds the video pipeline, one
// feeds the sound, and one draws the still frames of seeks; they share only the frame queue
// (bounded) and the shown frame, each under its own lock, and drop work of an older generation.
class Player {
public:
    // How many drawn frames wait ahead of the clock at most.
    static constexpr int kQueuedFrames = 6;

    struct Frame {
        QImage image; // the render size of the item; null before any frame was drawn
        double seconds = 0;
        std::int64_t serial = 0; // changes whenever another frame is shown
    };

    struct Stats {
        std::int64_t shown = 0; // frames shown while playing
        std::int64_t late = 0;  // shown more than a frame after their time, or skipped
    };

    explicit Player(std::shared_ptr<AudioOutput> output);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Replaces the item, paused, keeping the time (clamped to the new item) and drawing its frame.
    void setItem(std::shared_ptr<const PlayerItem> item);
    // Draws the current item with a new video composition (a change of style only): playback
    // goes on from where it is, a paused player draws its frame again.
    void setVideoComposition(const VideoComposition& video);
    bool hasItem() const { return item_ != nullptr; }
    double duration() const { return item_ ? item_->durationSeconds() : 0; }

    void play();
    void pause();
    bool isPlaying() const { return playing_; }
    // The speed used whenever the player plays; changes a playing player at once.
    void setRate(double rate);
    double rate() const { return rate_; }

    // The time shown, in output seconds; playing, the sound's clock. At the item's end playback
    // pauses there.
    double currentTime();
    // Moves to `seconds`. A paused player draws the frame covering it (within `toleranceSeconds`
    // any frame would do; the exact one is drawn). `completion` runs on a worker thread with
    // true once that frame is shown, false when a later seek or play replaced it.
    void seek(double seconds, double toleranceSeconds = 0, std::function<void(bool finished)> completion = {});

    // Shows the frames due at the clock and answers the frame to display; call it at the
    // display's refresh rate.
    Frame currentFrame();
    Stats stats() const;
    void resetStats();

private:
    struct Queued {
        std::int64_t generation = 0;
        double seconds = 0;
        QImage image;
    };
    struct StillRequest {
        std::int64_t generation = 0;
        MediaTime time;
        std::shared_ptr<Compositor> compositor;
        std::function<void(bool)> completion;
    };

    std::shared_ptr<Compositor> makeCompositor(int decoderThreads) const;
    void startPipelines();
    void stopPipelines();
    void feedVideo(std::int64_t generation, std::shared_ptr<const PlayerItem> item, VideoComposition video,
                   double from, double rate);
    void feedAudio(std::shared_ptr<const PlayerItem> item, double from, double rate);
    void drawStills();
    void requestStill(double seconds, std::function<void(bool)> completion);
    void show(QImage image, double seconds);
    double clockSeconds() const;

    std::shared_ptr<AudioOutput> output_;

    // Owned by the controlling thread.
    std::shared_ptr<const PlayerItem> item_;
    VideoComposition video_;
    std::shared_ptr<Compositor> stillCompositor_;
    double anchor_ = 0; // the time at the start of the sound stream, or the paused time
    double rate_ = 1;
    bool playing_ = false;
    std::thread videoThread_;
    std::thread audioThread_;
    std::shared_ptr<Compositor> playCompositor_;

    std::atomic<std::int64_t> generation_{0};

    // The drawn frames waiting for their time.
    std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::deque<Queued> queue_;
    bool videoStopping_ = false;
    bool videoEnded_ = false; // the video feeder has no more frames for this run

    // The frame on screen.
    mutable std::mutex shownMutex_;
    Frame shown_;
    Stats stats_;

    // The newest seek waiting for its still frame.
    std::mutex stillMutex_;
    std::condition_variable stillChanged_;
    std::optional<StillRequest> still_;
    bool quitting_ = false;
    std::thread stillThread_;
};

} // namespace vistrel
