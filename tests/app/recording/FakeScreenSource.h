#pragma once

// A screen source made up by a test: it paints a flat picture at a steady rate into the take's
// writer on its own thread, starting the clock with its first frame, and fails where told to.

#include "Vistrel/capture/RecordingClock.h"
#include "Vistrel/capture/RecordingWriter.h"
#include "Vistrel/capture/ScreenAccessError.h"
#include "Vistrel/capture/ScreenSource.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QImage>

#include <atomic>
#include <thread>

namespace vistrel::test {

class FakeScreenSource final : public ScreenSource {
public:
    struct Script {
        QSize size{320, 240};
        // 0 delivers no frame at all.
        int framesPerSecond = 30;
        std::optional<QString> configureError;
        // The configure error is the desktop's refusal of the screen, not the take's matter.
        bool refusedByDesktop = false;
        std::optional<QString> startError;
    };

    FakeScreenSource(Script script, RecordingWriter& writer, RecordingClock& clock)
        : script_(std::move(script)), writer_(writer), clock_(clock) {}
    ~FakeScreenSource() override { stop(); }

    QSize configure(const CaptureOptions&) override {
        if (script_.configureError && script_.refusedByDesktop) throw ScreenAccessError(*script_.configureError);
        if (script_.configureError) throw UserFacingError(*script_.configureError);
        return script_.size;
    }
    void start() override {
        writerOpenAtStart_ = writer_.awaitOpened(0);
        if (script_.startError) throw UserFacingError(*script_.startError);
        if (script_.framesPerSecond <= 0) return;
        running_ = true;
        thread_ = std::thread([this] { deliver(); });
    }
    void stop() override {
        running_ = false;
        if (thread_.joinable()) thread_.join();
    }
    QRect captureRect() const override { return QRect(QPoint(0, 0), script_.size); }
    double scale() const override { return 1; }
    QString targetDescription() const override {
        return QStringLiteral("Display %1×%2").arg(script_.size.width()).arg(script_.size.height());
    }
    std::int64_t framesReceived() const override { return frames_; }
    std::int64_t audioBuffersReceived() const override { return 0; }
    // Whether the writer's file and encoders were open when the source was started.
    bool writerOpenAtStart() const { return writerOpenAtStart_; }

    // Reports a capture failure as the grabber's thread would.
    void fail(const QString& description) {
        std::thread([this, description] { emit error(description); }).join();
    }

private:
    void deliver() {
        QImage picture(script_.size, QImage::Format_RGB32);
        picture.fill(QColor(0x6C, 0x3B, 0xFF));
        const double interval = 1.0 / script_.framesPerSecond;
        while (running_) {
            const double host = RecordingClock::hostTime();
            clock_.startIfNeeded(host);
            if (const std::optional<SampleTime> stamp = SampleTime::fromSeconds(host, 1'000'000'000))
                if (const std::optional<SampleTime> time = clock_.retime(*stamp)) writer_.appendVideo(picture, *time);
            ++frames_;
            std::this_thread::sleep_for(std::chrono::duration<double>(interval));
        }
    }

    Script script_;
    RecordingWriter& writer_;
    RecordingClock& clock_;
    bool writerOpenAtStart_ = false;
    std::atomic<bool> running_ = false;
    std::atomic<std::int64_t> frames_ = 0;
    std::thread thread_;
};

} // namespace vistrel::test
