#include "bench/support/ScreenTake.h"

#include "Vistrel/capture/RecordingClock.h"
#include "Vistrel/capture/RecordingWriter.h"
#include "Vistrel/capture/ScreenCapture.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/linux/x11/XcbScreenGrabber.h"
#include "tests/support/MediaProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>

namespace vistrel::bench {

using namespace std::chrono;

namespace {
constexpr int kPictureRate = 60;
constexpr int kOverhang = 320; // pixels the pattern reaches past the display's right edge
} // namespace

MovingPicture::MovingPicture(const QString& display)
    : window_(display, {.frame = {0, 0, 1920 + kOverhang, 1080}}), thread_([this] { run(); }) {}

MovingPicture::~MovingPicture() {
    stop_ = true;
    thread_.join();
}

void MovingPicture::run() {
    for (int step = 0; !stop_; ++step) {
        window_.setFrame({-(step * 7 % kOverhang), 0, 1920 + kOverhang, 1080});
        std::this_thread::sleep_for(milliseconds(1000 / kPictureRate));
    }
}

ScreenTakeOutcome recordScreenTake(const QString& display, const QString& path, double seconds,
                                   int frameRate) {
    OwnWindows own;
    XcbScreenGrabber grabber(own, display);
    return recordScreenTake(grabber, path, seconds, frameRate);
}

ScreenTakeOutcome recordScreenTake(ScreenGrabber& grabber, const QString& path, double seconds,
                                   int frameRate, const std::function<void()>& started) {
    const double preparationCpuBefore = cpuSeconds(RUSAGE_SELF);
    const auto preparationWallBefore = steady_clock::now();
    RecordingClock clock;
    RecordingWriter writer(path);
    ScreenCapture capture(grabber, writer, clock);
    CaptureOptions options;
    options.target = CaptureTarget::display(grabber.displays().front().id);
    options.frameRate = frameRate;
    options.codec = RecordingWriter::VideoCodec::h264;
    options.systemAudio = false;
    const QSize size = capture.configure(options);
    writer.configureVideo(size.width(), size.height(), options.codec, options.frameRate);
    writer.open();
    writer.awaitOpened(5);

    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    const auto wallBefore = steady_clock::now();
    capture.start();
    const auto end = wallBefore + duration<double>(seconds);
    bool begun = false;
    while (steady_clock::now() < end) {
        if (started && !begun && clock.elapsed()) {
            begun = true;
            started();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::this_thread::sleep_for(milliseconds(5));
    }
    capture.stop();
    const std::optional<double> elapsed = clock.elapsed();
    writer.finish(elapsed ? SampleTime::fromSeconds(*elapsed, 600) : std::nullopt);
    ScreenTakeOutcome outcome;
    outcome.cpu = cpuSeconds(RUSAGE_SELF) - cpuBefore;
    outcome.wall = duration<double>(steady_clock::now() - wallBefore).count();
    outcome.preparationCpu = cpuBefore - preparationCpuBefore;
    outcome.preparationWall = duration<double>(wallBefore - preparationWallBefore).count();
    outcome.recorded = elapsed.value_or(0);
    outcome.framesReceived = capture.framesReceived();
    outcome.videoDropped = writer.counts().videoDropped;
    outcome.status = writer.statusLine();
    return outcome;
}

double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto secondsOf = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
}

namespace {

// User + system seconds of this process's live threads that `pick` takes, given each one's name
// and its /proc stat fields from the state (field 3) on.
template <typename Pick> double liveThreadSeconds(Pick pick) {
    const double tick = double(sysconf(_SC_CLK_TCK));
    double seconds = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/stat")));
        if (!file.open(QIODevice::ReadOnly)) continue; // the thread has just ended
        const QByteArray line = file.readAll();
        const qsizetype nameEnd = line.lastIndexOf(')');
        const QByteArray name = line.mid(line.indexOf('(') + 1, nameEnd - line.indexOf('(') - 1);
        const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
        if (fields.size() < 17 || !pick(name, fields)) continue;
        seconds += double(fields[11].toLongLong() + fields[12].toLongLong()) / tick;
    }
    return seconds;
}

} // namespace

double lowestPriorityThreadSeconds() {
    return liveThreadSeconds(
        [](const QByteArray&, const QList<QByteArray>& fields) { return fields[16].toInt() == 19; });
}

double threadSeconds(const QByteArray& name) {
    return liveThreadSeconds(
        [&](const QByteArray& threadName, const QList<QByteArray>&) { return threadName == name; });
}

int framesIn(const QString& path) {
    const std::optional<MediaProbe> probe = MediaProbe::read(path);
    const MediaProbe::Stream* video = probe ? probe->stream(QStringLiteral("video")) : nullptr;
    return video ? video->frames : 0;
}

QByteArray loadAverage() {
    QFile loadFile(QStringLiteral("/proc/loadavg"));
    return loadFile.open(QIODevice::ReadOnly) ? loadFile.readAll().trimmed() : QByteArray("?");
}

} // namespace vistrel::bench
