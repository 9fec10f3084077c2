#include "Vistrel/platform/testing/FakeScreenGrabber.h"

namespace vistrel {

bool FakeScreenGrabStream::start(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    running_ = runs;
    if (running_ && picture) push(picture(request), SampleTime());
    return running_;
}

void FakeScreenGrabStream::push(const QImage& image, SampleTime hostTime) {
    if (running_ && callbacks_.video) callbacks_.video(image, hostTime);
}

void FakeScreenGrabStream::pushHeld(const QImage& image, SampleTime hostTime) {
    if (running_ && callbacks_.held) callbacks_.held(image, hostTime);
}

void FakeScreenGrabStream::fail(const QString& reason) {
    running_ = false;
    if (callbacks_.failed) callbacks_.failed(reason);
}

QRect FakeScreenGrabber::screenFrame() {
    QRect frame;
    for (const ScreenDisplay& display : connected) frame = frame.united(display.frame);
    return frame;
}

std::unique_ptr<ScreenGrabStream> FakeScreenGrabber::open(const Request& request) {
    auto stream = std::make_unique<FakeScreenGrabStream>(request);
    lastOpened = stream.get();
    opened.push_back(request);
    stream->picture = picture;
    return stream;
}

} // namespace vistrel
