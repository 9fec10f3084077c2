#include "Vistrel/platform/linux/GrabPacer.h"

namespace vistrel {

namespace {

void handOn(const GrabPacer::HandOn& to, const QImage& picture, double host) {
    if (const std::optional<SampleTime> stamp = SampleTime::fromSeconds(host, 1'000'000'000)) to(picture, *stamp);
}

} // namespace

GrabPacer::GrabPacer(FrameClock::duration interval, FrameClock::time_point first, HandOn grabbed, HandOn held)
    : interval_(interval), due_(first), grabbed_(std::move(grabbed)), held_(std::move(held)) {}

void GrabPacer::serve(const QImage& picture, double host, FrameClock::time_point now) {
    if (!picture.isNull()) {
        // Evenly between the last picture and this one, so every stamp is later than the last.
        for (long long repeat = 1; held_ && repeat <= missed_; ++repeat)
            handOn(held_, last_, lastHost_ + (host - lastHost_) * double(repeat) / double(missed_ + 1));
        missed_ = 0;
        handOn(grabbed_, picture, host);
        last_ = picture;
        lastHost_ = host;
    }
    const FrameClock::time_point next = nextFrameTick(due_, now, interval_);
    if (!last_.isNull()) missed_ += (next - due_) / interval_ - 1;
    due_ = next;
}

} // namespace vistrel
