// Turning a drawn 1080p frame into the encoder's 4:2:0 picture, as an export's drawing thread does
// for every frame it draws: a frame of noise (every block's chroma differs) and a frame still warm
// from its drawing against one that has left the caches.

#include "Render/media/EncoderPicture.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <random>
#include <vector>

using namespace vistrel;

namespace {

QImage noiseFrame() {
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = 0xff000000u | (random() & 0xffffffu);
    }
    return image;
}

// Range 0: the same frame each time (in the caches); 1: eight frames in turn (64 MB, past them).
void makePicture(benchmark::State& state) {
    MediaWriter::VideoSettings settings;
    const EncoderPictureMaker maker(settings);
    std::vector<QImage> frames(state.range(0) ? 8 : 1, noiseFrame());
    for (QImage& frame : frames)
        frame.detach();
    std::size_t next = 0;
    for (auto _ : state) {
        EncoderPicture picture = maker.make(frames[next]);
        benchmark::DoNotOptimize(picture);
        next = (next + 1) % frames.size();
    }
    state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}
BENCHMARK(makePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
