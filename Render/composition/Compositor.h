#pragma once

#include "Render/composition/CameraPersonMasks.h"
#include "Render/composition/FrameTimes.h"
#include "Render/composition/SourceFrameReader.h"
#include "Render/composition/VideoComposition.h"
#include "Render/media/Composition.h"
#include "Render/media/EncoderPicture.h"

#include <QImage>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class QThreadPool;

namespace vistrel {

// One drawn output frame.
struct ComposedFrame {
    std::int64_t index = 0; // its place in the request
    MediaTime time;         // output time
    QImage image;           // the render size, premultiplied ARGB32; null for a frame drawn as its picture
    VideoColorTags colorTags;
    EncoderPicture picture; // what a request's finishing step made of the image, if it did
};

// Draws the output frames of a composition: each frame is the frame renderer's picture of the
// screen track's frame (black of the recorded screen's size where the screen track has none),
// the camera track's frame (when the video composition names a camera track and it has one) and
// the output time.
//
// A frame that the renderer says draws alike the last frame drawn (OutputFrameRenderer::drawsAlike),
// from the same screen picture and with no camera picture, is not drawn again: it is that frame
// with its own index and time, sharing its image and its finished picture. Likeness is judged
// against the frame drawn, not the one just before, so a slow creep that each step keeps within
// the renderer's tolerance is drawn anew once it has gone past it.
//
// Threads: source frames are decoded in order on one feeder thread, so every source file is read
// sequentially by one decoder (decoders are not thread-safe); colour conversion and rendering run
// in parallel on a thread pool, and frames come back in request order. At most the pool's thread
// count and two more frames are in flight: one for every thread, and two drawn ahead of the
// consumer, which is all an encoder taking frames in order can use; every further frame would only
// hold two full pictures (its source and its drawing) in memory. Cancelling raises a generation
// counter: work of an older generation is dropped, not delivered.
//
// start(), next() and renderFrame() are called by one consumer thread at a time; cancelAll() may
// be called from any thread.
class Compositor {
public:
    // How large screen pictures are converted from their decoded frames: `recorded`, every pixel,
    // as exports need; `asDrawn`, reduced as far as the renderer would average them down itself
    // (OutputFrameRenderer::screenReduction), so that a small preview of a large recording never
    // converts and reduces the whole picture.
    enum class ScreenPictures { recorded, asDrawn };

    // `pool` null uses the global thread pool; `decoderThreads` are each source decoder's frame
    // threads.
    Compositor(Composition composition, VideoComposition video, QThreadPool* pool = nullptr,
               int decoderThreads = SourceFrameReader::kDefaultDecoderThreads,
               ScreenPictures screenPictures = ScreenPictures::recorded);
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Work on each drawn frame that runs on the drawing thread before the frame waits for the
    // consumer, such as converting it for an encoder and letting go of the image. May throw; the
    // frame then fails like one that could not be drawn.
    using FinishingStep = std::function<void(ComposedFrame&)>;

    // Starts drawing the frames at `outputTimes`, cancelling a request still running. With
    // `pictures`, a frame the renderer can draw straight into a video stream's picture
    // (OutputFrameRenderer::renderPlanar) comes as that picture with no image; the finishing
    // step still sees it. `pictures` outlives the request.
    void start(FrameTimes outputTimes, FinishingStep finish = {}, const EncoderPictureMaker* pictures = nullptr);
    // The next frame of the request, in order; blocks until it is drawn. Nothing once every
    // frame was returned or after a cancel. Throws the error of a frame that failed
    // (CompositorError, MediaError); the request ends there.
    std::optional<ComposedFrame> next();
    // Drops every frame not yet returned and returns once the renders already running are done.
    void cancelAll();
    std::int64_t generation() const;

    // One frame drawn on the calling thread. Throws CompositorError or MediaError.
    ComposedFrame renderFrame(MediaTime outputTime);

    // While set, the source decoders leave out the frames no other frame refers to, so a
    // consumer that has fallen behind gets its frames sooner: a frame that would have shown one of
    // them shows the whole picture before it. Takes effect with the next frame fetched; any thread.
    void setCatchingUp(bool catchingUp) { catchingUp_ = catchingUp; }
    // The output time of the latest frame whose sources were read, by any request: the decoders
    // stand there, so a request starting earlier makes them seek back. Nothing before the first.
    std::optional<MediaTime> lastFetched() const;
    // The output times, in order, at which the screen first shows each key frame of its recording
    // (SourceFrameReader::keyFrames): a request starting at one gives its first frame at the cost
    // of one decoded picture. Waits for a frame being fetched. Throws MediaError.
    std::vector<MediaTime> screenKeyFrames();

private:
    struct SourceFrames {
        std::int64_t index = 0;
        MediaTime time;
        std::shared_ptr<const VideoFrame> screen;
        std::shared_ptr<const VideoFrame> camera;
        std::optional<QImage> personMask; // when the renderer asks for masks and there is a camera frame
    };

    // Whether `frames` draw as `drawn` did.
    bool repeats(const SourceFrames& drawn, const SourceFrames& frames) const;

    SourceFrames fetch(std::int64_t index, MediaTime time);
    const QImage& blankScreen() const;
    // With `pictures`, drawn straight into one of its pictures where the renderer can.
    ComposedFrame compose(const SourceFrames& frames, const EncoderPictureMaker* pictures = nullptr) const;
    void feed(std::int64_t generation, FrameTimes times);
    void render(std::int64_t generation, const SourceFrames& frames);
    // Returns `frame` from next(), with stateMutex_ held.
    ComposedFrame handOut(ComposedFrame frame);
    void fail(std::int64_t generation, std::int64_t index, std::exception_ptr error);
    void stopLocked(std::unique_lock<std::mutex>& lock);

    const Composition composition_;
    const VideoComposition video_;
    const ScreenPictures screenPictures_;
    mutable std::once_flag blankScreenMade_;
    mutable QImage blankScreen_;
    QThreadPool* pool_;
    int maxInFlight_;
    FinishingStep finish_; // the current request's; set while no request runs
    const EncoderPictureMaker* pictures_ = nullptr; // likewise

    std::mutex readerMutex_; // guards reader_ and personMasks_: the feeder or renderFrame()
    SourceFrameReader reader_;
    // Made in reading order, when the renderer draws the person apart from their background.
    std::optional<CameraPersonMasks> personMasks_;
    std::atomic<bool> catchingUp_ = false; // handed to reader_ as each frame is fetched

    std::mutex controlMutex_; // serialises start() and cancelAll(), which own feeder_
    std::thread feeder_;

    // Lock order: controlMutex_, then stateMutex_; readerMutex_ is never held with stateMutex_.
    mutable std::mutex stateMutex_;
    std::condition_variable changed_;
    std::int64_t generation_ = 0;
    bool stopping_ = false; // a cancel is dropping the request's frames: next() ends at once
    std::int64_t requested_ = 0; // frames in the current request
    std::int64_t nextToReturn_ = 0;
    std::optional<MediaTime> lastFetched_;
    int inFlight_ = 0; // fetched and not yet returned
    int running_ = 0;  // render tasks submitted and not finished
    std::map<std::int64_t, ComposedFrame> finished_;
    std::map<std::int64_t, MediaTime> repeated_; // frames that are the one before them again, by time
    std::optional<ComposedFrame> lastReturned_;  // what a repeated frame repeats
    std::optional<std::pair<std::int64_t, std::exception_ptr>> failure_; // the earliest failed frame
};

} // namespace vistrel
