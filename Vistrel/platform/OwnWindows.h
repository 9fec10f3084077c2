#pragma once

// The window ids of this application's own windows (panels, HUD, bars, notices), which the screen
// grabber keeps out of every recording and out of the list of windows to record. Windows add
// themselves when shown and remove themselves when closed. Windows that stay above all others
// (the take's bar, the record panel) also keep their frame here while shown: a press inside one
// is on our window whatever lies beneath, and the input monitor leaves it out of the take.
//
// Windows note when they show and when they leave the screen: the windows they uncovered repaint
// only afterwards, and a grab made at once would show the hole; where the desktop draws our windows
// into the picture (Wayland), a take waits until none shows and the picture has caught up.
//
// Thread-safe: windows register on the main thread, grabbers read on their own threads.

#include <QPointF>
#include <QRect>
#include <QRegion>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vistrel {

class OwnWindows {
public:
    // The process's one registry.
    static OwnWindows& shared();

    void add(std::uint64_t windowID);
    void remove(std::uint64_t windowID);
    bool contains(std::uint64_t windowID) const;
    std::vector<std::uint64_t> ids() const;

    // The frame (global pixels) of a window that stays above all others, none while it is hidden.
    void setTopFrame(std::uint64_t windowID, std::optional<QRect> frame);
    // Whether `point` (global pixels) lies on one of those windows.
    bool coversPoint(QPointF point) const;

    // One of our windows shows from now on.
    void noteShown(std::uint64_t windowID);
    // One of our windows left the screen from `frame` (global pixels) just now.
    void noteLeft(std::uint64_t windowID, const QRect& frame);
    // The parts of `area` our windows left less than `seconds` ago.
    QRegion leftRecently(const QRect& area, double seconds) const;
    // Whether a window of ours shows now.
    bool anyShown() const;
    // How long ago the last of ours left the screen; none when none has left.
    std::optional<double> secondsSinceLeft() const;
    // When the last of ours left the screen; none when none has left.
    std::optional<std::chrono::steady_clock::time_point> lastLeft() const;

private:
    mutable std::mutex mutex_;
    std::unordered_set<std::uint64_t> ids_;
    std::unordered_map<std::uint64_t, QRect> topFrames_;
    std::unordered_set<std::uint64_t> shown_;
    struct Departure {
        QRect frame;
        std::chrono::steady_clock::time_point at;
    };
    std::vector<Departure> departures_; // only the last few seconds' are kept
};

} // namespace vistrel
