// Wallpapers rendered afresh at full HD and 4K, one of each style (the cost a preview or an
// export pays once per wallpaper and size), and a cache hit of a drawn glyph (the cost every
// frame pays).

#include "Render/frame/Artwork.h"
#include "Render/frame/WallpaperRenderer.h"
#include "VistrelCore/library/Wallpaper.h"

#include <benchmark/benchmark.h>

using namespace vistrel;

namespace {

const Wallpaper& firstOfStyle(Wallpaper::Style style) {
    for (const Wallpaper& wallpaper : Wallpaper::all())
        if (wallpaper.style == style) return wallpaper;
    return Wallpaper::all().front();
}

void wallpaperRender(benchmark::State& state) {
    const Wallpaper& wallpaper = firstOfStyle(Wallpaper::Style(state.range(0)));
    const QSize canvas = state.range(1) == 4 ? QSize(3840, 2160) : QSize(1920, 1080);
    state.SetLabel(wallpaper.id.toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(WallpaperRenderer::render(wallpaper, canvas));
}
BENCHMARK(wallpaperRender)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 10, 1), {1, 4}})
    ->Unit(benchmark::kMillisecond);

void ringCacheHit(benchmark::State& state) {
    Artwork art;
    art.ring(false, 80, RGBAColor::white);
    for (auto _ : state)
        benchmark::DoNotOptimize(art.ring(false, 80, RGBAColor::white));
}
BENCHMARK(ringCacheHit);

} // namespace

BENCHMARK_MAIN();
