#pragma once

// A scrolling shot of an area: the pointer rests over the page, the wheel turns it down a step
// at a time, and after each step a still picture of the area (two grabs alike) is joined to the
// others by the scroll stitcher. It ends at the page's end (a step that changes nothing), at the
// height limit, or when stopped (what is joined so far is kept) or cancelled. A step that scrolled too far
// to line up is turned back and taken again at half the size; the size follows the page: about
// half the area's height once the first step has shown how far one wheel click goes.
// A scroll bar at the area's right edge moves its own way and would keep rows from lining up:
// the frames are also joined without that band, and when only that join lines up, it is the
// result.
// Main thread; the grabs and wheel turns are services, so it runs headless in tests.

#include "Render/vision/ScrollStitcher.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

class ScrollingCapture : public QObject {
    Q_OBJECT
public:
    struct Services {
        // The area as the screen shows it now; throws when it cannot be grabbed.
        std::function<QImage()> grab;
        // Puts the pointer over the page, so the wheel reaches it.
        std::function<void(QPoint)> pointAt;
        // Turns the wheel by whole clicks; negative scrolls down.
        std::function<void(int clicks)> scroll;
    };
    struct Options {
        int maxHeight = 20000;
        int maxSteps = 400;
        // The page's time to draw itself after a wheel turn, and between the grabs that must agree.
        int settleMs = 120;
        int stillMs = 40;
        int stillTries = 8;
        int firstClicks = 3;
        int maxClicks = 60;
        // The widest scroll bar the band leaves out.
        int scrollBarBand = 24;
    };
    enum class End { pageEnd, heightLimit, stepLimit, lostTrack, stopped, cancelled, failed };
    struct Result {
        QImage image; // null when nothing was joined
        End end = End::failed;
        QString problem; // failed: why
        int steps = 0;
    };
    using Done = std::function<void(const Result&)>;

    ScrollingCapture(QRect area, Services services, Options options, QObject* parent = nullptr);
    ~ScrollingCapture() override;

    // Runs to the end and answers once.
    void start(Done done);
    // Ends with what is joined so far.
    void stop();
    // Ends; the caller drops what was joined.
    void cancel();
    bool isRunning() const { return running_; }

private:
    void takeStill(std::function<void(const QImage&)> then, int triesLeft, QImage earlier = {});
    void step();
    void joined(const QImage& frame);
    void finish(End end, QString problem = {});
    void later(int ms, std::function<void()> then);
    QImage withoutBand(const QImage& frame) const;

    QRect area_;
    Services services_;
    Options options_;
    // Frames whole, and without the right-hand band a scroll bar takes; the second is the
    // result once the first fails to line up where it succeeds.
    std::unique_ptr<ScrollStitcher> whole_;
    std::unique_ptr<ScrollStitcher> banded_;
    bool useBanded_ = false;
    Done done_;
    QImage previous_;
    ScrollStitcher& stitcher() { return useBanded_ ? *banded_ : *whole_; }
    int clicks_ = 3;
    int steps_ = 0;
    bool running_ = false;
    // Bumped when a run ends, so the timers of an ended run do nothing.
    int run_ = 0;
};

} // namespace vistrel
