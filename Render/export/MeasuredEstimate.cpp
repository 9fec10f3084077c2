#include "Render/export/MeasuredEstimate.h"

#include "Render/export/ExportError.h"
#include "Render/export/ExportProgress.h"
#include "Render/export/GIFExporter.h"
#include "Render/export/GIFPlan.h"
#include "Render/export/VideoExporter.h"
#include "Render/export/VideoPlan.h"
#include "VistrelCore/support/VistrelError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vistrel::Exporter {

namespace {

// Up to this long an edit is measured whole: its estimate is what its export gives.
constexpr double kWholeEditSeconds = 15;
// A longer edit is sampled over about this share of its length, in 3 or more spans after its start.
constexpr double kSampledShare = 0.2;
constexpr std::int64_t kFewestSpans = 3;

} // namespace

std::vector<ExportSpan> estimateSpans(std::int64_t frames, int fps, SpanKind kind) {
    if (frames <= 0 || fps <= 0) return {};
    if (frames <= std::llround(kWholeEditSeconds * fps)) return {{0, frames}};
    const bool movie = kind == SpanKind::movie;
    const std::int64_t span =
        std::max<std::int64_t>(1, std::llround((movie ? kEstimateSpanSeconds : kGIFSpanSeconds) * fps));
    const std::int64_t most = movie ? kMostMovieSpans : kMostGIFSpans;
    std::vector<ExportSpan> spans{{0, span}};
    // One span at the middle of each equal part of the rest, so every part of the edit is weighed.
    const std::int64_t rest = frames - span;
    const std::int64_t count =
        std::clamp<std::int64_t>(std::llround(kSampledShare * double(frames) / double(span)), kFewestSpans, most);
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t centre = span + rest * (2 * i + 1) / (2 * count);
        spans.push_back({std::clamp<std::int64_t>(centre - span / 2, span, frames - span), span});
    }
    return spans;
}

ExportEstimate scaleSamples(const std::vector<SpanSample>& samples, std::int64_t frames, std::int64_t upperBound) {
    if (samples.empty() || frames <= 0) return {};
    const SpanSample& first = samples.front();
    // Without other samples the first one stands for the rest.
    const auto begin = samples.size() > 1 ? samples.begin() + 1 : samples.begin();
    std::int64_t restFrames = 0;
    double restBytes = 0, restSeconds = 0;
    for (auto sample = begin; sample != samples.end(); ++sample) {
        restFrames += sample->frames;
        restBytes += double(sample->bytes);
        // A span's start-up (building, seeking, the encoder's first pictures) comes once in an
        // export: the rest goes at the pace its frames were encoded at.
        restSeconds += sample->frameSeconds > 0 ? sample->frameSeconds * double(sample->frames) : sample->seconds;
    }
    const std::int64_t remaining = std::max<std::int64_t>(0, frames - first.frames);
    const double perFrame = 1.0 / double(std::max<std::int64_t>(1, restFrames));
    const double bytes = double(first.bytes) + restBytes * perFrame * double(remaining);
    const double seconds = first.seconds + restSeconds * perFrame * double(remaining);
    const auto rounded = std::int64_t(std::min(std::round(bytes), 9.0e18));
    return {std::min(rounded, std::max<std::int64_t>(0, upperBound)), seconds};
}

ExportFrames exportFrames(const Project& project, const ExportSettings& settings) {
    const double duration = project.timeMap().outputDuration();
    if (!std::isfinite(duration) || duration <= 0) return {};
    if (settings.format == ExportSettings::Format::gif) {
        const int fps = std::max(1, planGIF(project, settings, duration).frameRate);
        return {std::int64_t(std::floor(duration * fps + 1e-9)), fps};
    }
    const int fps = videoFrameRate(settings);
    return {std::int64_t(std::ceil(duration * fps - 1e-9)), fps};
}

ExportEstimate measureEstimate(const Project& project, const ProjectPackage& package, const ExportSettings& settings,
                               std::stop_token stop) {
    const ExportFrames frames = exportFrames(project, settings);
    const bool gif = settings.format == ExportSettings::Format::gif;
    const std::vector<ExportSpan> spans = estimateSpans(frames.count, frames.fps, gif ? SpanKind::gif : SpanKind::movie);
    if (spans.empty()) throw ExportError::emptyEdit();
    const double duration = project.timeMap().outputDuration();
    ExportEstimate table;
    if (gif) {
        const GIFPlan plan = planGIF(project, settings, duration);
        if (plan.error) throw *plan.error;
        table = ExportEstimate::estimate(settings.format, settings.codec, plan.frameRate, plan.size.width(),
                                         plan.size.height(), duration);
    } else {
        const VideoPlan plan = planVideo(project, settings);
        table = ExportEstimate::estimate(settings.format, plan.codec, settings.frameRate, plan.size.width(),
                                         plan.size.height(), duration);
    }

    QTemporaryDir folder;
    if (!folder.isValid()) throw VistrelError::exportFailed(QStringLiteral("Couldn't make a folder for the estimate."));
    std::vector<SpanSample> samples;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("span%1.%2").arg(i).arg(fileExtension(settings.format)));
        const auto started = std::chrono::steady_clock::now();
        // The pace of the frames: progress reports while they are written, before the file is
        // finished.
        std::vector<std::pair<std::chrono::steady_clock::time_point, double>> reports;
        const auto report = [&](double fraction) {
            if (fraction < ExportProgress::maxWhileRendering) reports.emplace_back(std::chrono::steady_clock::now(), fraction);
        };
        if (gif) {
            exportGIF(project, package, settings, path, report, stop, {}, spans[i]);
        } else {
            ExportProgress progress(report);
            exportVideo(project, package, settings, path, progress, stop, spans[i]);
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        double frameSeconds = 0;
        if (reports.size() >= 2 && reports.back().second > reports.front().second) {
            const std::chrono::duration<double> between = reports.back().first - reports.front().first;
            frameSeconds = between.count() / ((reports.back().second - reports.front().second) * double(spans[i].frameCount));
        }
        samples.push_back({spans[i].frameCount, QFileInfo(path).size(), took.count(), frameSeconds});
        QFile::remove(path);
    }
    return scaleSamples(samples, frames.count, table.bytes);
}

} // namespace vistrel::Exporter
