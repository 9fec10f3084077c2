#pragma once

// The desktop's displays and windows, and grabbing pictures of them: a rectangle of the screen
// (a display or an area of one) or one window's own content. The application picks the backend at
// start-up (X11 through XCB); tests use a fake. Coordinates are root-window pixels, origin at the
// top left of the whole screen.

#include "Vistrel/capture/SampleTime.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

struct ScreenDisplay {
    std::uint32_t id = 0;
    QString name; // the output's name, e.g. "HDMI-1"
    QRect frame;
    bool isMain = false;
    bool operator==(const ScreenDisplay&) const = default;

    // The main display's id, else the first one's; none without displays.
    static std::optional<std::uint32_t> mainID(const std::vector<ScreenDisplay>& displays) {
        for (const ScreenDisplay& display : displays)
            if (display.isMain) return display.id;
        if (!displays.empty()) return displays.front().id;
        return std::nullopt;
    }
};

struct ScreenWindow {
    std::uint32_t id = 0;
    QString title;
    // The application as people know it (WM_CLASS class, else the process name), and the
    // identifier that lists of excluded applications use (WM_CLASS instance).
    QString appName;
    QString appID;
    std::int64_t pid = 0; // 0 when the window does not say
    QRect frame;
    // 0…1 as the window asks its compositor to draw it (_NET_WM_WINDOW_OPACITY); 1 without one.
    double opacity = 1;
    bool operator==(const ScreenWindow&) const = default;
};

// One running grab. Callbacks run on the stream's own thread; stop() returns only when none runs
// any more.
class ScreenGrabStream {
public:
    struct Callbacks {
        // A complete picture (RGB32) of the grab's output size, stamped with the host time
        // (CLOCK_MONOTONIC) at which it was taken.
        std::function<void(const QImage&, SampleTime hostTime)> video;
        // A tick of the frame rate that the grab missed (it ran late): the last picture again,
        // stamped between it and the next, so a take holds a frame for every tick. Optional:
        // without it, missed ticks are left out.
        std::function<void(const QImage&, SampleTime hostTime)> held;
        // Grabbing stopped for good; the sentence says why.
        std::function<void(const QString&)> failed;
        // Window grabs: the window's content now has its top left at this point (global
        // pixels); seen at the host time given. Optional.
        std::function<void(QPoint, SampleTime hostTime)> moved;
    };

    virtual ~ScreenGrabStream() = default;
    // Answers whether the stream runs.
    virtual bool start(Callbacks callbacks) = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

class ScreenGrabber {
public:
    struct Request {
        enum class Kind { rectangle, window };
        Kind kind = Kind::rectangle;
        QRect rect;                // rectangle: already inside the screen
        std::uint32_t windowID = 0; // window: its content, following its size; moves do not matter
        // Every picture has this size: a rectangle's own size; a window's content is fitted
        // into it (kept at its size at the top left, scaled down when larger, black around).
        QSize outputSize;
        int frameRate = 30;
        // A take hands on picture after picture, so pictures are made ahead for the writer to
        // hold; a still (a shot) wants one picture as soon as it can be had.
        enum class Use { take, still };
        Use use = Use::take;
        // Left out of rectangle grabs: our own windows always, and these.
        bool hideDesktop = false;       // windows of the desktop type (icons, wallpaper)
        bool hideNotifications = false; // notification windows
        QStringList excludedAppIDs;
    };

    virtual ~ScreenGrabber() = default;
    // Whether display and area grabs leave our own windows out (by painting what lay beneath
    // them). A desktop's screen-cast stream shows whatever the compositor drew, ours included,
    // and tells no client where its windows are.
    virtual bool keepsOwnWindowsOut() const { return true; }
    // The connected displays in the system's order; the main one is marked.
    virtual std::vector<ScreenDisplay> displays() = 0;
    // The windows that can be recorded, front to back; our own windows are not listed.
    virtual std::vector<ScreenWindow> windows() = 0;
    // Whether windows() can list anything: a desktop that shares windows only through its own
    // dialog (a Wayland portal) lets no client see them.
    virtual bool listsWindows() const { return true; }
    // The whole screen (the union of the displays' frames).
    virtual QRect screenFrame() = 0;
    // Opens without starting; throws UserFacingError when the grab cannot be set up.
    virtual std::unique_ptr<ScreenGrabStream> open(const Request& request) = 0;
};

} // namespace vistrel
