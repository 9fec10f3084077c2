#include "Vistrel/shots/ScrollingCapture.h"

#include "VistrelCore/support/UserFacingError.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace vistrel {

ScrollingCapture::ScrollingCapture(QRect area, Services services, Options options, QObject* parent)
    : QObject(parent), area_(area), services_(std::move(services)), options_(options) {}

ScrollingCapture::~ScrollingCapture() = default;

QImage ScrollingCapture::withoutBand(const QImage& frame) const {
    const int band = std::clamp(options_.scrollBarBand, 0, frame.width() / 4);
    return frame.copy(0, 0, frame.width() - band, frame.height());
}

void ScrollingCapture::start(Done done) {
    if (running_) return;
    running_ = true;
    done_ = std::move(done);
    steps_ = 0;
    clicks_ = std::max(1, options_.firstClicks);
    previous_ = {};
    ScrollStitcher::Options stitching;
    stitching.maxHeight = options_.maxHeight;
    whole_ = std::make_unique<ScrollStitcher>(stitching);
    banded_ = std::make_unique<ScrollStitcher>(stitching);
    useBanded_ = false;
    if (services_.pointAt) services_.pointAt(area_.center());
    later(options_.settleMs, [this] {
        takeStill([this](const QImage& first) {
            whole_->add(first);
            banded_->add(withoutBand(first));
            previous_ = first;
            step();
        }, options_.stillTries);
    });
}

void ScrollingCapture::stop() {
    if (running_) finish(End::stopped);
}

void ScrollingCapture::cancel() {
    if (running_) finish(End::cancelled);
}

void ScrollingCapture::later(int ms, std::function<void()> then) {
    QTimer::singleShot(ms, this, [this, run = run_, then = std::move(then)] {
        if (running_ && run == run_) then();
    });
}

void ScrollingCapture::takeStill(std::function<void(const QImage&)> then, int triesLeft, QImage earlier) {
    QImage now;
    try {
        now = services_.grab().convertToFormat(QImage::Format_RGB32);
    } catch (const std::exception& error) {
        return finish(End::failed, describe(error));
    }
    if (now.isNull()) return finish(End::failed, tr("the area couldn't be grabbed"));
    // A page still moving (smooth scrolling, a fading scroll bar) differs between two grabs.
    if (now == earlier || triesLeft <= 1) return then(now);
    later(options_.stillMs, [this, then = std::move(then), triesLeft, now] { takeStill(then, triesLeft - 1, now); });
}

void ScrollingCapture::step() {
    if (steps_ >= options_.maxSteps) return finish(End::stepLimit);
    ++steps_;
    services_.scroll(-clicks_);
    later(options_.settleMs, [this] { takeStill([this](const QImage& frame) { joined(frame); }, options_.stillTries); });
}

void ScrollingCapture::joined(const QImage& frame) {
    if (frame == previous_) return finish(End::pageEnd);
    ScrollStitcher::FrameResult result = useBanded_ ? banded_->add(withoutBand(frame)) : whole_->add(frame);
    if (!useBanded_) {
        const ScrollStitcher::FrameResult banded = banded_->add(withoutBand(frame));
        if (result.kind == ScrollStitcher::FrameResult::Kind::rejected &&
            banded.kind == ScrollStitcher::FrameResult::Kind::appended) {
            useBanded_ = true;
            result = banded;
        }
    }
    using Kind = ScrollStitcher::FrameResult::Kind;
    switch (result.kind) {
    case Kind::appended:
        if (result.dy > 0) {
            // Half the area's height a step from now on, so that every step overlaps the last.
            const double perClick = double(result.dy) / clicks_;
            clicks_ = std::clamp(int(frame.height() / 2 / perClick), 1, options_.maxClicks);
        }
        previous_ = frame;
        if (stitcher().isCapped()) return finish(End::heightLimit);
        return step();
    case Kind::capped:
        return finish(End::heightLimit);
    case Kind::duplicate:
        return finish(End::pageEnd);
    case Kind::rejected:
        if (clicks_ <= 1) return finish(End::lostTrack);
        // Back to the last picture joined, then a smaller step.
        services_.scroll(clicks_);
        clicks_ = std::max(1, clicks_ / 2);
        return later(options_.settleMs, [this] { step(); });
    case Kind::started:
    case Kind::wrongSize:
        return finish(End::failed, tr("the area changed size while scrolling"));
    }
}

void ScrollingCapture::finish(End end, QString problem) {
    if (!running_) return;
    running_ = false;
    ++run_;
    Result result;
    result.end = end;
    result.problem = std::move(problem);
    result.steps = steps_;
    if (whole_) result.image = stitcher().result();
    Done done = std::exchange(done_, nullptr);
    if (done) done(result);
}

} // namespace vistrel
