#include "Render/composition/Compositor.h"

#include "Render/composition/CompositorError.h"

#include <QThreadPool>

#include <algorithm>

namespace vistrel {

Compositor::Compositor(Composition composition, VideoComposition video, QThreadPool* pool, int decoderThreads,
                       ScreenPictures screenPictures)
    : composition_(std::move(composition)), video_(std::move(video)), screenPictures_(screenPictures),
      pool_(pool ? pool : QThreadPool::globalInstance()),
      maxInFlight_(std::max(1, pool_->maxThreadCount()) + 2), reader_(composition_, decoderThreads) {
    const auto& renderer = video_.instruction.renderer;
    if (video_.instruction.cameraTrackID && renderer && renderer->needsPersonMasks()) personMasks_.emplace();
}

Compositor::~Compositor() {
    cancelAll();
}

std::int64_t Compositor::generation() const {
    const std::lock_guard lock(stateMutex_);
    return generation_;
}

Compositor::SourceFrames Compositor::fetch(std::int64_t index, MediaTime time) {
    const VideoComposition::Instruction& instruction = video_.instruction;
    if (!instruction.renderer || !instruction.timeRange.contains(time))
        throw CompositorError::missingInstruction();
    const std::lock_guard lock(readerMutex_);
    reader_.setSkippingUnreferenced(catchingUp_);
    SourceFrames frames{index, time, reader_.frame(instruction.screenTrackID, time), nullptr};
    if (instruction.cameraTrackID) frames.camera = reader_.frame(*instruction.cameraTrackID, time);
    if (personMasks_ && frames.camera) frames.personMask = personMasks_->maskFor(frames.camera);
    return frames;
}

const QImage& Compositor::blankScreen() const {
    // Made when a frame first needs it: most compositions never do, and it is a whole picture.
    std::call_once(blankScreenMade_, [this] {
        blankScreen_ = QImage(video_.instruction.blankScreenSize, QImage::Format_ARGB32_Premultiplied);
        blankScreen_.fill(Qt::black);
    });
    return blankScreen_;
}

ComposedFrame Compositor::compose(const SourceFrames& frames, const EncoderPictureMaker* pictures) const {
    const OutputFrameRenderer& renderer = *video_.instruction.renderer;
    if (pictures && frames.screen && !frames.camera)
        if (const std::optional<PlanarSource> planes = frames.screen->encoderPlanes()) {
            EncoderPicture picture = pictures->draw([&](const PlanarPicture& out) {
                return renderer.renderPlanar(*planes, frames.time.seconds(), out);
            });
            if (!picture.isNull()) return {frames.index, frames.time, QImage(), video_.colorTags, std::move(picture)};
        }
    const int reduction = frames.screen && screenPictures_ == ScreenPictures::asDrawn
                              ? renderer.screenReduction(frames.screen->size(), frames.time.seconds())
                              : 1;
    const QImage screen = frames.screen ? frames.screen->image(reduction) : blankScreen();
    const CameraPicture camera(frames.camera ? frames.camera->image() : QImage(), frames.personMask);
    if (screen.isNull()) throw CompositorError::noPixelBuffer();
    QImage image = renderer.render(screen, camera.image.isNull() ? nullptr : &camera, frames.time.seconds());
    if (image.isNull()) throw CompositorError::noPixelBuffer();
    return {frames.index, frames.time, std::move(image), video_.colorTags};
}

ComposedFrame Compositor::renderFrame(MediaTime outputTime) {
    return compose(fetch(0, outputTime));
}

std::optional<MediaTime> Compositor::lastFetched() const {
    const std::lock_guard lock(stateMutex_);
    return lastFetched_;
}

std::vector<MediaTime> Compositor::screenKeyFrames() {
    const std::lock_guard lock(readerMutex_);
    return reader_.keyFrames(video_.instruction.screenTrackID);
}

void Compositor::start(FrameTimes outputTimes, FinishingStep finish, const EncoderPictureMaker* pictures) {
    const std::lock_guard control(controlMutex_);
    std::unique_lock lock(stateMutex_);
    stopLocked(lock);
    finish_ = std::move(finish);
    pictures_ = pictures;
    requested_ = outputTimes.size();
    nextToReturn_ = 0;
    feeder_ = std::thread(&Compositor::feed, this, generation_, std::move(outputTimes));
}

void Compositor::cancelAll() {
    const std::lock_guard control(controlMutex_);
    std::unique_lock lock(stateMutex_);
    stopLocked(lock);
}

void Compositor::stopLocked(std::unique_lock<std::mutex>& lock) {
    ++generation_;
    // The lock is let go while the feeder and the renders finish: a next() called meanwhile
    // must end rather than wait for frames this stop is about to drop.
    stopping_ = true;
    changed_.notify_all();
    if (feeder_.joinable()) {
        lock.unlock();
        feeder_.join();
        lock.lock();
    }
    changed_.wait(lock, [&] { return running_ == 0; });
    finished_.clear();
    repeated_.clear();
    lastReturned_.reset();
    failure_.reset();
    inFlight_ = 0;
    requested_ = nextToReturn_ = 0;
    stopping_ = false;
}

bool Compositor::repeats(const SourceFrames& drawn, const SourceFrames& frames) const {
    if (drawn.camera || frames.camera) return false;
    const bool sameScreen = drawn.screen && frames.screen ? drawn.screen->sharesImagesWith(*frames.screen)
                                                          : !drawn.screen && !frames.screen;
    return sameScreen && video_.instruction.renderer->drawsAlike(drawn.time.seconds(), frames.time.seconds());
}

void Compositor::feed(std::int64_t generation, FrameTimes times) {
    std::optional<SourceFrames> drawn; // the last frame sent to be drawn
    for (std::int64_t index = 0; index < times.size(); ++index) {
        {
            std::unique_lock lock(stateMutex_);
            changed_.wait(lock, [&] { return inFlight_ < maxInFlight_ || generation_ != generation; });
            if (generation_ != generation) return;
            ++inFlight_;
        }
        SourceFrames frames;
        try {
            frames = fetch(index, times.at(index));
        } catch (...) {
            fail(generation, index, std::current_exception());
            return;
        }
        const bool repeated = drawn && repeats(*drawn, frames);
        if (!repeated) drawn = frames;
        {
            const std::lock_guard lock(stateMutex_);
            lastFetched_ = frames.time;
            if (generation_ != generation) return;
            if (repeated) {
                repeated_.emplace(index, frames.time);
                changed_.notify_all();
                continue;
            }
            ++running_;
        }
        pool_->start([this, generation, frames = std::move(frames)] { render(generation, frames); });
    }
}

void Compositor::render(std::int64_t generation, const SourceFrames& frames) {
    bool current;
    {
        const std::lock_guard lock(stateMutex_);
        current = generation_ == generation;
    }
    std::optional<ComposedFrame> composed;
    std::exception_ptr error;
    if (current) {
        try {
            ComposedFrame frame = compose(frames, pictures_);
            if (finish_) finish_(frame);
            composed = std::move(frame);
        } catch (...) {
            error = std::current_exception();
        }
    }
    const std::lock_guard lock(stateMutex_);
    --running_;
    if (generation_ == generation) {
        if (composed)
            finished_.emplace(frames.index, std::move(*composed));
        else if (error && (!failure_ || failure_->first > frames.index))
            failure_ = {frames.index, error};
    }
    changed_.notify_all();
}

void Compositor::fail(std::int64_t generation, std::int64_t index, std::exception_ptr error) {
    const std::lock_guard lock(stateMutex_);
    if (generation_ == generation && (!failure_ || failure_->first > index)) failure_ = {index, error};
    changed_.notify_all();
}

ComposedFrame Compositor::handOut(ComposedFrame frame) {
    lastReturned_ = frame;
    ++nextToReturn_;
    --inFlight_;
    changed_.notify_all();
    return frame;
}

std::optional<ComposedFrame> Compositor::next() {
    std::unique_lock lock(stateMutex_);
    const std::int64_t generation = generation_;
    for (;;) {
        if (stopping_ || generation_ != generation || nextToReturn_ >= requested_) return std::nullopt;
        if (const auto found = finished_.find(nextToReturn_); found != finished_.end()) {
            ComposedFrame frame = std::move(found->second);
            finished_.erase(found);
            return handOut(std::move(frame));
        }
        if (const auto found = repeated_.find(nextToReturn_); found != repeated_.end() && lastReturned_) {
            ComposedFrame frame = *lastReturned_;
            frame.index = found->first;
            frame.time = found->second;
            repeated_.erase(found);
            return handOut(std::move(frame));
        }
        if (failure_ && failure_->first <= nextToReturn_) {
            const std::exception_ptr error = failure_->second;
            nextToReturn_ = requested_;
            std::rethrow_exception(error);
        }
        changed_.wait(lock);
    }
}

} // namespace vistrel
