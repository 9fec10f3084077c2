#include "Exports.h"

#include "Render/export/ExportProgress.h"
#include "Render/export/Exporter.h"
#include "VistrelCore/guides/GuideBuilder.h"
#include "VistrelCore/support/CancellationError.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace vistrel::cli {
namespace {

std::stop_source& interruption() {
    static std::stop_source source;
    return source;
}

// Signal handlers may only touch lock-free atomics; the export polls this flag.
volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int) { interrupted = 1; }

} // namespace

std::stop_token interruptionToken() {
    static const bool installed = [] {
        std::signal(SIGINT, onInterrupt);
        std::signal(SIGTERM, onInterrupt);
        return true;
    }();
    Q_UNUSED(installed);
    return interruption().get_token();
}

std::function<void(double)> progressPrinter(const QString& label, Progress shown) {
    if (shown == Progress::quiet)
        return [](double) {
            if (interrupted) interruption().request_stop();
        };
    const bool terminal = isatty(fileno(stderr));
    const QByteArray name = label.toUtf8();
    // A log or a pipe gets one line per tenth, not a line per percent.
    const int step = terminal ? 1 : 10;
    return [terminal, step, name, lastPercent = -1](double fraction) mutable {
        if (interrupted) interruption().request_stop();
        const int percent = static_cast<int>(fraction * 100);
        const int shown = percent / step * step;
        if (shown == lastPercent) return;
        lastPercent = shown;
        if (terminal) {
            const int filled = percent * 30 / 100;
            std::fprintf(stderr, "\r%s [%-30s] %3d%%", name.constData(), QByteArray(filled, '#').constData(), percent);
            if (percent >= 100) std::fputc('\n', stderr);
        } else {
            std::fprintf(stderr, "%s %d%%\n", name.constData(), shown);
        }
        std::fflush(stderr);
    };
}

std::vector<QString> exportMedia(const OpenedPackage& opened, const ExportSettings& settings,
                                 const QString& path, Progress shown) {
    const std::stop_token stop = interruptionToken();
    ExportProgress progress(progressPrinter(QFileInfo(path).fileName(), shown));
    try {
        return Exporter::exportProject(opened.project, opened.package, settings, path, progress, stop).warnings;
    } catch (const CancellationError&) {
        throw CommandError(
            QCoreApplication::translate("CommandLine", "The export was cancelled; nothing was written."));
    }
}

QString exportProjectGuide(const OpenedPackage& opened, GuideRenderer::Format format, const QString& path,
                           Progress shown) {
    const Guide guide = opened.project.guide
                            ? *opened.project.guide
                            : GuideBuilder::guide(opened.package.loadInputLog(opened.project), opened.project);
    if (guide.steps.empty())
        throw CommandError(
            QCoreApplication::translate("CommandLine", "The project has no clicks to make a guide from."));
    try {
        return GuideRenderer::exportGuide(guide, format, opened.project, opened.package, path,
                                          progressPrinter(QFileInfo(path).fileName(), shown),
                                          interruptionToken());
    } catch (const CancellationError&) {
        throw CommandError(QCoreApplication::translate(
            "CommandLine", "The guide export was cancelled; nothing was written."));
    }
}

} // namespace vistrel::cli
