// Pre-signing one storage request (a part of a multipart upload) and writing a viewer page with
// 200 chapters: what a share adds besides the network.

#include "VistrelCore/sharing/RequestSigning.h"
#include "VistrelCore/sharing/ViewerPage.h"

#include <benchmark/benchmark.h>

using namespace vistrel;

static void BM_PresignPart(benchmark::State& state) {
    ShareSettings settings;
    settings.endpoint = QStringLiteral("https://s3.eu-central-1.example.com");
    settings.bucket = QStringLiteral("videos");
    settings.accessKeyID = QStringLiteral("AKIDEXAMPLE");
    const RequestSigning::Request request{QStringLiteral("PUT"), QStringLiteral("vistrel/1a2b3c4d-5e6/video.mp4"),
                                          {{QStringLiteral("partNumber"), QStringLiteral("7")},
                                           {QStringLiteral("uploadId"), QStringLiteral("2~wQ_Z3x.y-abcdef0123456789")}},
                                          3600, QDateTime::currentDateTimeUtc()};
    for (auto _ : state)
        benchmark::DoNotOptimize(RequestSigning::presign(request, settings, QStringLiteral("secret")));
}
BENCHMARK(BM_PresignPart);

static void BM_ViewerPage200Chapters(benchmark::State& state) {
    Project project(QStringLiteral("Tour"));
    project.sourceDuration = 7200;
    for (int i = 0; i < 200; ++i)
        project.meta.chapters.emplace_back(i * 36.0, QStringLiteral("Chapter %1 & <more>").arg(i));
    for (auto _ : state)
        benchmark::DoNotOptimize(ViewerPage::html(project, QStringLiteral("video.mp4")));
}
BENCHMARK(BM_ViewerPage200Chapters);

BENCHMARK_MAIN();
