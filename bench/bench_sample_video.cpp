// The built-in sample recording: one frame drawn, one frame drawn and encoded (the per-frame
// cost of the whole video), and the whole 12-second video as the sample project writes it.
// The aim is a few seconds for the whole video on a desktop machine.

#include "Render/media/MediaWriter.h"
#include "Render/sample/SampleFrame.h"
#include "Render/sample/SampleVideo.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vistrel;

namespace {

void drawFrame(benchmark::State& state) {
    QImage image(1920, 1200, QImage::Format_ARGB32_Premultiplied);
    double t = 0;
    for (auto _ : state) {
        drawSampleFrame(t, image);
        t = t >= 12 ? 0 : t + 1.0 / 30;
    }
}
BENCHMARK(drawFrame)->Unit(benchmark::kMillisecond);

void encodeFrames(benchmark::State& state) {
    QTemporaryDir folder;
    MediaWriter::Settings settings;
    settings.video = MediaWriter::VideoSettings{.width = 1920, .height = 1200};
    MediaWriter writer(folder.filePath("frames.mp4"), settings);
    QImage image(1920, 1200, QImage::Format_ARGB32_Premultiplied);
    std::int64_t frame = 0;
    for (auto _ : state) {
        drawSampleFrame(double(frame % 360) / 30, image);
        writer.writeVideoFrame(image, MediaTime::fromTicks(frame * 200));
        ++frame;
    }
    writer.finish();
}
BENCHMARK(encodeFrames)->Unit(benchmark::kMillisecond);

void wholeSampleVideo(benchmark::State& state) {
    QTemporaryDir folder;
    for (auto _ : state)
        writeSampleVideo(folder.filePath("screen.mov"));
}
BENCHMARK(wholeSampleVideo)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // the labels need fonts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
