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

constexpr int kSpansInAShortEdit = 4;

} // namespace

std::vector<ExportSpan> estimateSpans(std::int64_t frames, int fps) {
    if (frames <= 0 || fps <= 0) return {};
    const std::int64_t span = std::max<std::int64_t>(1, std::llround(kEstimateSpanSeconds * fps));
    if (frames <= kSpansInAShortEdit * span) return {{0, frames}};
    std::vector<ExportSpan> spans{{0, span}};
    for (const int third : {1, 2}) {
        const std::int64_t centre = frames * third / 3;
        spans.push_back({std::clamp<std::int64_t>(centre - span / 2, span, frames - span), span});
    }
    return spans;
}

ExportEstimate scaleSamples(const std::vector<SpanSample>& samples, std::int64_t frames, std::int64_t upperBound) {
    if (samples.empty() || frames <= 0) return {};
    const SpanSample& first = samples.front();
    double bytes = double(first.bytes);
    double seconds = first.seconds;
    std::int64_t restFrames = 0;
    double restBytes = 0, restSeconds = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        restFrames += samples[i].frames;
        restBytes += double(samples[i].bytes);
        restSeconds += samples[i].seconds;
    }
    const std::int64_t remaining = std::max<std::int64_t>(0, frames - first.frames);
    // Without other samples the first one's rate stands for the rest.
    const double rateFrames = restFrames > 0 ? double(restFrames) : double(std::max<std::int64_t>(1, first.frames));
    bytes += (restFrames > 0 ? restBytes : double(first.bytes)) / rateFrames * double(remaining);
    seconds += (restFrames > 0 ? restSeconds : first.seconds) / rateFrames * double(remaining);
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
    const std::vector<ExportSpan> spans = estimateSpans(frames.count, frames.fps);
    if (spans.empty()) throw ExportError::emptyEdit();
    const double duration = project.timeMap().outputDuration();
    const bool gif = settings.format == ExportSettings::Format::gif;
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
        if (gif) {
            exportGIF(project, package, settings, path, {}, stop, {}, spans[i]);
        } else {
            ExportProgress progress;
            exportVideo(project, package, settings, path, progress, stop, spans[i]);
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        samples.push_back({spans[i].frameCount, QFileInfo(path).size(), took.count()});
        QFile::remove(path);
    }
    return scaleSamples(samples, frames.count, table.bytes);
}

} // namespace vistrel::Exporter
