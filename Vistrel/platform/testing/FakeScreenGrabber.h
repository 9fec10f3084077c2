#pragma once

// Displays and windows made up by a test; the test pushes the pictures itself.

#include "Vistrel/platform/ScreenGrabber.h"

#include <functional>

namespace vistrel {

class FakeScreenGrabStream final : public ScreenGrabStream {
public:
    explicit FakeScreenGrabStream(ScreenGrabber::Request request) : request(std::move(request)) {}

    const ScreenGrabber::Request request;
    // False makes start() report a stream that does not run.
    bool runs = true;
    // When set, start() pushes this stream's first picture at once.
    std::function<QImage(const ScreenGrabber::Request&)> picture;

    bool start(Callbacks callbacks) override;
    void stop() override { running_ = false; }
    bool isRunning() const override { return running_; }

    // Calls the frame callback on the caller's thread, as the grab thread would.
    void push(const QImage& image, SampleTime hostTime);
    // Hands the last picture on again for a tick the grab missed.
    void pushHeld(const QImage& image, SampleTime hostTime);
    void fail(const QString& reason);

private:
    Callbacks callbacks_;
    bool running_ = false;
};

class FakeScreenGrabber final : public ScreenGrabber {
public:
    std::vector<ScreenDisplay> connected;
    std::vector<ScreenWindow> openWindows;
    FakeScreenGrabStream* lastOpened = nullptr;
    // Every request opened, in order.
    std::vector<Request> opened;
    // When set, each stream shows this picture as soon as it starts (one-picture grabs).
    std::function<QImage(const Request&)> picture;
    // Off: windows are shared only through the desktop's own dialog, as on Wayland.
    bool windowsListed = true;

    std::vector<ScreenDisplay> displays() override { return connected; }
    std::vector<ScreenWindow> windows() override { return openWindows; }
    bool listsWindows() const override { return windowsListed; }
    QRect screenFrame() override;
    std::unique_ptr<ScreenGrabStream> open(const Request& request) override;
};

} // namespace vistrel
