// CPU cost of live capture encoding: 1080p frames at 30 and 60 frames a second go through the
// recording writer (H.264 at its live preset, fragmented QuickTime).
// The figure is the process's CPU time divided by the recorded duration: the share of one core a
// take of that kind keeps busy. Frames are screen-like (flat areas, text, a moving window).

#include "Vistrel/capture/RecordingWriter.h"

#include "support/ProcessFigures.h"
#include "support/SyntheticScreen.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <vector>

using namespace vistrel;

using vistrel::bench::cpuSeconds;

namespace {

double coresFor(const QString& preset, int frameRate, int seconds, const std::vector<QImage>& frames) {
    QTemporaryDir folder;
    const double before = cpuSeconds();
    {
        RecordingWriter::Options options;
        options.videoQueueCapacity = 1 << 20; // nothing dropped: every frame is encoded
        options.encoderPreset = preset;
        RecordingWriter writer(folder.filePath(QStringLiteral("screen.mov")), options);
        writer.configureVideo(1920, 1080, RecordingWriter::VideoCodec::h264, frameRate);
        const int count = frameRate * seconds;
        for (int i = 0; i < count; ++i)
            writer.appendVideo(frames[std::size_t(i) % frames.size()], *SampleTime::fromSeconds(double(i) / frameRate, 6000));
        writer.finish(SampleTime::fromSeconds(seconds, 600));
    }
    return (cpuSeconds() - before) / seconds;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const std::vector<QImage> frames = bench::syntheticScreen(60);
    constexpr int kSeconds = 10;
    // The live preset first, then the next slower one for comparison.
    const QString live = RecordingWriter::Options{}.encoderPreset;
    for (const QString& preset : {live, QStringLiteral("superfast")})
        for (const int rate : {30, 60})
            std::printf("writer 1920x1080@%d (%s%s): %.2f of one core\n", rate, preset.toUtf8().constData(),
                        preset == live ? ", live" : "", coresFor(preset, rate, kSeconds, frames));
    return 0;
}
