#include "Render/playback/Player.h"

#include "Render/audio/AudioMixer.h"
#include "Render/audio/TempoStretcher.h"
#include "Render/composition/Compositor.h"
#include "Render/composition/FrameTimes.h"
#include "Render/playback/FramePacer.h"
#include "Render/platform/AudioOutput.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vistrel {
namespace {

// The sound is mixed and sent in pieces of this many sample frames (about 21 ms).
constexpr std::int64_t kAudioChunk = 1024;
constexpr int kChannels = 2;
// The longest the sound waits for the first picture.
constexpr auto kPrerollLimit = std::chrono::seconds(2);
// Playing cannot wait for the decoding, which reads every frame in order however many are drawn:
// the codec's own count (a frame thread per processor, at most 16). On a busy machine each thread
// gets its share of a processor, so six fell behind a 2160p60 recording that ffmpeg's sixteen
// kept up with. Each holds frames of its own: sixteen take 200-250 MB more than six at 2160p.
constexpr int kPlayingDecoderThreads = 0;

// The frames where the screen shows a key frame of its recording (the first frame at or after
// each), as output seconds: a start there decodes one picture instead of every frame before it.
std::vector<double> keyFrameTimes(Compositor& compositor, const VideoComposition& video, MediaTime duration) {
    std::vector<MediaTime> keyFrames;
    try {
        keyFrames = compositor.screenKeyFrames();
    } catch (const std::exception&) {
        // A recording that cannot be read has no key frames to start at; drawing says why.
    }
    std::vector<double> times;
    const std::int64_t count = video.frameCount(duration);
    for (const MediaTime key : keyFrames) {
        std::int64_t index = video.frameIndex(duration, key.seconds());
        if (video.frameTime(index) < key) ++index;
        if (index >= count) break;
        const double seconds = video.frameTime(index).seconds();
        if (times.empty() || seconds > times.back()) times.push_back(seconds);
    }
    return times;
}

} // namespace

Player::Player(std::shared_ptr<AudioOutput> output) : output_(std::move(output)) {
    stillThread_ = std::thread([this] { drawStills(); });
}

Player::~Player() {
    stopPipelines();
    {
        std::lock_guard lock(stillMutex_);
        quitting_ = true;
    }
    stillChanged_.notify_all();
    stillThread_.join();
    if (still_ && still_->completion) still_->completion(false);
}

void Player::setItem(std::shared_ptr<const PlayerItem> item) {
    const double time = currentTime();
    stopPipelines();
    playing_ = false;
    ++generation_;
    item_ = std::move(item);
    if (!item_) {
        stillCompositor_.reset();
        anchor_ = 0;
        return;
    }
    video_ = item_->video;
    stillCompositor_ = makeCompositor(SourceFrameReader::kDefaultDecoderThreads);
    anchor_ = std::clamp(time, 0.0, duration());
    requestStill(anchor_, {});
}

void Player::setVideoComposition(const VideoComposition& video) {
    if (!item_) return;
    video_ = video;
    stillCompositor_ = makeCompositor(SourceFrameReader::kDefaultDecoderThreads);
    if (playing_) {
        anchor_ = currentTime();
        stopPipelines();
        startPipelines();
    } else {
        ++generation_;
        requestStill(anchor_, {});
    }
}

void Player::play() {
    if (playing_ || !item_) return;
    if (anchor_ >= duration()) return;
    playing_ = true;
    startPipelines();
}

void Player::pause() {
    if (!playing_) return;
    anchor_ = currentTime();
    playing_ = false;
    stopPipelines();
    ++generation_;
    // The frame on screen may be a little before the pause time: show the paused frame exactly.
    requestStill(anchor_, {});
}

void Player::setRate(double rate) {
    if (!std::isfinite(rate) || rate <= 0) return;
    rate = std::clamp(rate, TempoStretcher::kMinTempo, TempoStretcher::kMaxTempo);
    if (rate == rate_) return;
    if (playing_) {
        anchor_ = currentTime();
        stopPipelines();
        rate_ = rate;
        startPipelines();
    } else {
        rate_ = rate;
    }
}

double Player::clockSeconds() const {
    if (!playing_) return anchor_;
    return anchor_ + double(output_->playedFrames()) / AudioOutput::kSampleRate * rate_;
}

double Player::currentTime() {
    const double time = clockSeconds();
    if (playing_ && time >= duration()) {
        // At the end the player pauses there, as a player set to pause at its item's end does.
        playing_ = false;
        stopPipelines();
        anchor_ = duration();
        return anchor_;
    }
    return std::min(time, duration());
}

void Player::seek(double seconds, double toleranceSeconds, std::function<void(bool)> completion) {
    (void)toleranceSeconds; // the exact frame is drawn, which every tolerance accepts
    if (!std::isfinite(seconds)) {
        if (completion) completion(false);
        return;
    }
    const double target = std::clamp(seconds, 0.0, duration());
    if (playing_) {
        stopPipelines();
        anchor_ = target;
        if (anchor_ >= duration()) {
            playing_ = false;
            requestStill(anchor_, std::move(completion));
            return;
        }
        startPipelines();
        if (completion) completion(true);
        return;
    }
    anchor_ = target;
    ++generation_;
    requestStill(target, std::move(completion));
}

std::shared_ptr<Compositor> Player::makeCompositor(int decoderThreads) const {
    // Frames drawn at the view's size need the recording's pictures no larger than they are drawn.
    return std::make_shared<Compositor>(item_->composition, video_, nullptr, decoderThreads,
                                        Compositor::ScreenPictures::asDrawn);
}

void Player::startPipelines() {
    const std::int64_t generation = ++generation_;
    {
        std::lock_guard lock(queueMutex_);
        queue_.clear();
        videoStopping_ = false;
        videoEnded_ = false;
    }
    playCompositor_ = makeCompositor(kPlayingDecoderThreads);
    output_->start(kChannels);
    videoThread_ = std::thread(&Player::feedVideo, this, generation, item_, video_, anchor_, rate_);
    audioThread_ = std::thread(&Player::feedAudio, this, item_, anchor_, rate_);
}

void Player::stopPipelines() {
    if (!videoThread_.joinable() && !audioThread_.joinable()) return;
    {
        std::lock_guard lock(queueMutex_);
        videoStopping_ = true;
    }
    queueChanged_.notify_all();
    if (playCompositor_) playCompositor_->cancelAll();
    output_->stop();
    if (videoThread_.joinable()) videoThread_.join();
    if (audioThread_.joinable()) audioThread_.join();
    playCompositor_.reset();
    std::lock_guard lock(queueMutex_);
    queue_.clear();
}

void Player::feedVideo(std::int64_t generation, std::shared_ptr<const PlayerItem> item, VideoComposition video,
                       double from, double rate) {
    using WallClock = std::chrono::steady_clock;
    const auto wallStart = WallClock::now();
    const auto wallSeconds = [&] { return std::chrono::duration<double>(WallClock::now() - wallStart).count(); };
    const auto clock = [&] { return from + double(output_->playedFrames()) / AudioOutput::kSampleRate * rate; };
    const std::int64_t count = video.frameCount(item->duration);
    Compositor& compositor = *playCompositor_;
    FramePacer pacer(video.framesPerSecond, rate, keyFrameTimes(compositor, video, item->duration));
    const auto drawFrom = [&](std::int64_t first) {
        // Frames the decoders have passed are not asked for again: that would make them seek back.
        if (const std::optional<MediaTime> fetched = compositor.lastFetched())
            first = std::max(first, video.frameIndex(item->duration, fetched->seconds()) + 1);
        std::vector<MediaTime> times;
        for (std::int64_t index = first; index < count; index += pacer.step())
            times.push_back(video.frameTime(index));
        pacer.started(wallSeconds());
        compositor.start(FrameTimes(std::move(times)));
    };
    drawFrom(video.frameIndex(item->duration, from));
    try {
        while (std::optional<ComposedFrame> frame = compositor.next()) {
            const double seconds = frame->time.seconds();
            if (const auto restart = pacer.arrived(seconds, clock(), wallSeconds())) {
                const std::int64_t ahead = video.frameIndex(item->duration, *restart);
                if (ahead > video.frameIndex(item->duration, seconds)) drawFrom(ahead);
            }
            compositor.setCatchingUp(pacer.catchingUp());
            // Even late, the frame is newer than the one on screen.
            std::unique_lock lock(queueMutex_);
            if (int(queue_.size()) >= kQueuedFrames) pacer.waitedForRoom();
            queueChanged_.wait(lock, [this] { return videoStopping_ || int(queue_.size()) < kQueuedFrames; });
            if (videoStopping_) return;
            queue_.push_back({generation, seconds, std::move(frame->image)});
            lock.unlock();
            queueChanged_.notify_all();
        }
    } catch (const std::exception&) {
        // A frame that cannot be drawn ends the pictures; the sound and the clock go on, and
        // the last frame stays on screen.
    }
    {
        std::lock_guard lock(queueMutex_);
        videoEnded_ = true;
    }
    queueChanged_.notify_all();
}

void Player::feedAudio(std::shared_ptr<const PlayerItem> item, double from, double rate) {
    std::optional<AudioMixer> mixer;
    std::optional<TempoStretcher> stretcher;
    try {
        if (item->mix) mixer.emplace(item->composition, *item->mix, kChannels);
        if (rate != 1) stretcher.emplace(rate, kChannels);
    } catch (const std::exception&) {
        mixer.reset();
        stretcher.reset();
    }
    // The clock starts with the first sound, so the sound waits for the first picture: playback
    // then starts on a frame instead of running ahead of an empty queue.
    {
        std::unique_lock lock(queueMutex_);
        queueChanged_.wait_for(lock, kPrerollLimit,
                               [this] { return videoStopping_ || videoEnded_ || !queue_.empty(); });
        if (videoStopping_) return;
    }
    const std::int64_t total = item->duration.ticks() * AudioDecoder::kSamplesPerTick;
    std::int64_t position = std::int64_t(std::llround(from * AudioOutput::kSampleRate));
    std::vector<float> stretched;
    const std::int64_t chunk = stretcher ? std::max<std::int64_t>(kAudioChunk, std::llround(kAudioChunk * rate))
                                         : kAudioChunk;
    while (true) {
        std::vector<float> samples;
        const std::int64_t remaining = total - position;
        if (mixer && remaining > 0) {
            try {
                samples = mixer->read(position, std::min(chunk, remaining));
            } catch (const std::exception&) {
                mixer.reset();
            }
        }
        // Past the end or without sound, silence keeps the clock running.
        samples.resize(std::size_t(chunk * kChannels), 0.0f);
        position += chunk;
        std::span<const float> out = samples;
        if (stretcher && rate != 1) {
            try {
                stretcher->push(samples);
                stretched.clear();
                stretcher->pull(stretched);
                out = stretched;
            } catch (const std::exception&) {
                stretcher.reset();
            }
        }
        if (out.empty()) continue;
        if (!output_->write(out)) return;
    }
}

void Player::requestStill(double seconds, std::function<void(bool)> completion) {
    if (!item_) {
        if (completion) completion(false);
        return;
    }
    const std::int64_t index = video_.frameIndex(item_->duration, seconds);
    std::optional<StillRequest> replaced;
    {
        std::lock_guard lock(stillMutex_);
        replaced = std::move(still_);
        still_ = StillRequest{generation_.load(), video_.frameTime(index), stillCompositor_, std::move(completion)};
    }
    stillChanged_.notify_all();
    if (replaced && replaced->completion) replaced->completion(false);
}

void Player::drawStills() {
    while (true) {
        StillRequest request;
        {
            std::unique_lock lock(stillMutex_);
            stillChanged_.wait(lock, [this] { return quitting_ || still_.has_value(); });
            if (quitting_) return;
            request = std::move(*still_);
            still_.reset();
        }
        bool shown = false;
        if (request.generation == generation_.load()) {
            try {
                ComposedFrame frame = request.compositor->renderFrame(request.time);
                if (request.generation == generation_.load()) {
                    show(std::move(frame.image), request.time.seconds());
                    shown = true;
                }
            } catch (const std::exception&) {
                // The old frame stays; the seek still ends.
                shown = request.generation == generation_.load();
            }
        }
        if (request.completion) request.completion(shown);
    }
}

void Player::show(QImage image, double seconds) {
    std::lock_guard lock(shownMutex_);
    shown_.image = std::move(image);
    shown_.seconds = seconds;
    ++shown_.serial;
}

Player::Frame Player::currentFrame() {
    const double now = currentTime();
    if (playing_) {
        const std::int64_t generation = generation_.load();
        const double frameSeconds = rate_ / std::max(1, video_.framesPerSecond);
        std::optional<Queued> due;
        int skipped = 0;
        {
            std::lock_guard lock(queueMutex_);
            while (!queue_.empty() && (queue_.front().generation != generation || queue_.front().seconds <= now)) {
                if (queue_.front().generation == generation) {
                    if (due) ++skipped;
                    due = std::move(queue_.front());
                }
                queue_.pop_front();
            }
        }
        queueChanged_.notify_all();
        if (due) {
            std::lock_guard lock(shownMutex_);
            shown_.image = std::move(due->image);
            shown_.seconds = due->seconds;
            ++shown_.serial;
            ++stats_.shown;
            stats_.late += skipped + (now - due->seconds > frameSeconds ? 1 : 0);
        }
    }
    std::lock_guard lock(shownMutex_);
    return shown_;
}

Player::Stats Player::stats() const {
    std::lock_guard lock(shownMutex_);
    return stats_;
}

void Player::resetStats() {
    std::lock_guard lock(shownMutex_);
    stats_ = {};
}

} // namespace vistrel
