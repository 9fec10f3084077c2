#pragma once

// A record panel's surroundings made up for a test: two displays, three windows, a microphone and
// a camera, no attached device, and a recorder with nothing behind it (a start is refused).

#include "Vistrel/platform/testing/FakeCaptureDevices.h"
#include "Vistrel/platform/testing/FakeDeviceScreens.h"
#include "Vistrel/platform/testing/FakeScreenGrabber.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/recording/panel/RecordPanelModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

namespace vistrel::paneltest {

struct RecordingSizer final : WindowSizer {
    std::vector<std::pair<std::uint32_t, QSize>> calls;
    void resize(std::uint32_t id, QSize size) override { calls.emplace_back(id, size); }
};

inline bool waitUntil(const std::function<bool()>& done, int milliseconds = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

struct PanelFixture {
    FakeScreenGrabber grabber;
    FakeCaptureDevices devices;
    FakeDeviceScreens phones;
    RecordingSizer sizer;
    std::optional<CaptureTarget> nextArea;
    int areaRequests = 0;
    std::unique_ptr<RecordingController> recorder;

    PanelFixture() {
        grabber.connected = {{7, QStringLiteral("HDMI-1"), QRect(0, 0, 1920, 1080), true},
                             {9, QStringLiteral("DP-2"), QRect(1920, 0, 1280, 1024), false}};
        const auto window = [](std::uint32_t id, QString app, QString appID, QString title) {
            ScreenWindow made;
            made.id = id;
            made.appName = std::move(app);
            made.appID = std::move(appID);
            made.title = std::move(title);
            made.frame = QRect(100, 100, 900, 700);
            return made;
        };
        grabber.openWindows = {window(41, "Terminal", "term", "bash"),
                               window(42, "Browser", "firefox", "Docs")};
        devices.microphones = {{QStringLiteral("mic-1"), QStringLiteral("Desk Mic")},
                               {QStringLiteral("mic-2"), QStringLiteral("Headset")}};
        devices.defaultMicrophone = devices.microphones.front();
        devices.cameras = {{QStringLiteral("cam-1"), QStringLiteral("Web Camera")}};
        devices.defaultCamera = devices.cameras.front();
        RecordingController::Environment env;
        env.freeDiskSpace = [] { return std::nullopt; };
        recorder = std::make_unique<RecordingController>(std::move(env));
        recorder->options.target = CaptureTarget::display(7);
        recorder->options.microphoneID.reset();
    }

    RecordPanelModel::Services services() {
        return {.recorder = *recorder,
                .grabber = grabber,
                .devices = devices,
                .phones = &phones,
                .sizer = &sizer,
                .selectArea = [this](std::function<void(std::optional<CaptureTarget>)> done) {
                    ++areaRequests;
                    done(nextArea);
                }};
    }
};

} // namespace vistrel::paneltest
