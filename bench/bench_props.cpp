// Prop art drawn afresh (what a cache miss costs: a new prop, a reveal step, a zoom step) for a
// few kinds of each family, and a settled prop composited onto a full HD frame (what every
// frame of a prop that no longer animates pays).

#include "Render/frame/Artwork.h"
#include "Render/props/PropArt.h"
#include "Render/props/PropRenderer.h"
#include "VistrelCore/look/props/PropLibrary.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace vistrel;

namespace {

const char* const kKinds[] = {"arrow", "bubble", "check", "glowbox", "qr", "hand", "title", "poll"};

void propArtDraw(benchmark::State& state) {
    const PropKind* kind = PropLibrary::kind(QString::fromUtf8(kKinds[state.range(0)]));
    PropArt::Params params;
    params.id = kind->id;
    params.width = 400;
    params.height = 240;
    params.line = 4.5;
    params.color = RGBAColor{1, 0.76, 0.29, 1};
    params.text = kind->sampleText.value_or(QString());
    state.SetLabel(kind->id.toStdString());
    for (auto _ : state) {
        Artwork::shared().cache().clear();
        benchmark::DoNotOptimize(PropArt::image(params));
    }
}
BENCHMARK(propArtDraw)->DenseRange(0, int(std::size(kKinds)) - 1)->Unit(benchmark::kMillisecond);

void settledPropComposite(benchmark::State& state) {
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    Annotation bubble(Annotation::Kind::prop, {0, 10}, NRect{0.4, 0.4, 0.16, 0.09}, QStringLiteral("Name it first"),
                      RGBAColor::coral());
    bubble.prop = PropStyle(QStringLiteral("bubble"));
    const PropRenderer::Placement placement{5, QRectF(768, 540, 307, 97), std::nullopt, 1, frame.size()};
    QPainter painter(&frame);
    for (auto _ : state) benchmark::DoNotOptimize(PropRenderer::composite(painter, bubble, placement));
}
BENCHMARK(settledPropComposite)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv); // fonts need it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
