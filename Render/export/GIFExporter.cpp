#include "Render/export/GIFExporter.h"

#include "Render/composition/CompositionBuilder.h"
#include "Render/composition/Compositor.h"
#include "Render/export/GIFFrameChange.h"
#include "Render/export/GIFFrameDelays.h"
#include "Render/export/GIFPlan.h"
#include "Render/export/GIFWriter.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/VistrelError.h"

#include <QFile>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <deque>
#include <future>
#include <memory>

namespace vistrel::Exporter {

namespace {

// GIF frame times are taken on a clock of this many units a second.
constexpr std::int64_t kFrameTimescale = 600;

// A GIF frame is small beside the screen pictures it is drawn from, which every frame in flight
// holds at full size. This many drawing threads keep up with the one decoder feeding them; each
// further one would only hold more pictures in memory.
constexpr int kDrawingThreads = 2;
// Frames encoded at once: a frame encodes in less time than it takes to draw.
constexpr int kEncodingDepth = 2;

std::vector<MediaTime> frameTimes(std::int64_t first, std::int64_t end, int fps) {
    std::vector<MediaTime> times;
    times.reserve(std::size_t(std::max<std::int64_t>(0, end - first)));
    for (std::int64_t i = first; i < end; ++i)
        times.push_back(MediaTime::fromSeconds(double(i) / fps, kFrameTimescale).value_or(MediaTime()));
    return times;
}

QString repeatedFramesWarning(std::int64_t repeated) {
    if (repeated == 1) return QStringLiteral("1 GIF frame couldn't be drawn, so it repeats the frame before it.");
    return QStringLiteral("%1 GIF frames couldn't be drawn, so they repeat the frame before them.").arg(repeated);
}

void throwIfStopped(const std::stop_token& stop) {
    if (stop.stop_requested()) throw CancellationError();
}

// Encodes frames on threads of its own and hands them back in the order they were added. Each
// task owns a copy of its picture (shared, never written) and of its change, so tasks share
// nothing. A few threads of its own keep few malloc arenas holding the tasks' passing pictures.
class GIFEncodingQueue {
public:
    explicit GIFEncodingQueue(QSize size) : size_(size) { pool_.setMaxThreadCount(kEncodingDepth); }
    ~GIFEncodingQueue() { pool_.waitForDone(); } // no task outlives the export

    void add(GIFChanges::Change change, const QImage& picture, int delayHundredths) {
        auto task = std::make_shared<std::packaged_task<QByteArray()>>(
            [change = std::move(change), picture, delayHundredths, size = size_] {
                return encodeGIFFrame(gifFrameOfChange(picture, change, delayHundredths), size);
            });
        frames_.push_back(task->get_future());
        pool_.start([task] { (*task)(); });
    }
    bool full() const { return int(frames_.size()) >= kEncodingDepth; }
    bool empty() const { return frames_.empty(); }
    QByteArray takeOldest() {
        QByteArray bytes = frames_.front().get();
        frames_.pop_front();
        return bytes;
    }

private:
    QSize size_;
    QThreadPool pool_;
    std::deque<std::future<QByteArray>> frames_;
};

} // namespace

std::vector<QString> exportGIF(const Project& project, const ProjectPackage& package,
                               const ExportSettings& settings, const QString& path,
                               const std::function<void(double)>& progress, std::stop_token stop,
                               const OutputFrameRendererFactory& frameRendererFactory,
                               std::optional<ExportSpan> span) {
    const double outputSeconds = project.timeMap().outputDuration();
    if (!std::isfinite(outputSeconds) || outputSeconds < 1.0 / std::max(1, settings.gifFrameRate))
        throw ExportError::emptyEdit();

    const GIFPlan plan = planGIF(project, settings);
    if (plan.error) throw *plan.error;

    const InputLog log = package.loadInputLog(project);
    const BuiltComposition built = CompositionBuilder::build(project, package, log, plan.size.width(),
                                                             plan.size.height(), plan.frameRate, frameRendererFactory);

    // Frames are counted on whole ticks, so 0.7 s at 30 fps is 21 frames, not 20.99.
    const int fps = std::max(1, plan.frameRate);
    const std::int64_t editFrames = built.total.ticks() * fps / MediaTime::kTicksPerSecond;
    // The frames written are [begin, end); a span after the start draws the frame before it too,
    // as the picture its first frame changes from.
    const std::int64_t begin = span ? std::clamp<std::int64_t>(span->firstFrame, 0, editFrames) : 0;
    const std::int64_t end = span ? begin + std::clamp<std::int64_t>(span->frameCount, 0, editFrames - begin) : editFrames;
    const std::int64_t frames = end - begin;
    if (frames < 1) throw ExportError::emptyEdit();

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw FileSystemError::writing(path, errno);
    const QSize size = plan.size.toSize();
    GIFWriter writer(file, size.width(), size.height());
    const std::vector<int> delays = gifFrameDelays(int(std::min<std::int64_t>(editFrames, INT32_MAX)), fps);

    QThreadPool drawing; // outlives the compositor, which waits for its tasks
    drawing.setMaxThreadCount(std::clamp(QThreadPool::globalInstance()->maxThreadCount(), 1, kDrawingThreads));
    Compositor compositor(built.composition, built.videoComposition, &drawing);
    // GIFs have no alpha: each drawing becomes opaque once, in place, on its drawing thread.
    const Compositor::FinishingStep opaque = [](ComposedFrame& frame) {
        frame.image = std::move(frame.image).convertToFormat(QImage::Format_RGB32);
    };
    const std::int64_t reference = begin > 0 ? begin - 1 : begin;
    compositor.start(frameTimes(reference, end, fps), opaque);
    GIFEncodingQueue encoding(size);
    std::int64_t drawn = 0; // of the frames written

    std::int64_t written = 0;
    std::int64_t repeated = 0;
    const auto writeOldest = [&] {
        if (!writer.addFrame(encoding.takeOldest())) {
            if (file.error() != QFileDevice::NoError) throw FileSystemError::writing(path, errno);
            throw VistrelError::exportFailed(QStringLiteral("A GIF frame couldn't be encoded."));
        }
        ++written;
        if (progress) progress(std::min(0.99, double(written) / double(frames)));
    };
    QImage previous;
    // What each pixel was last drawn from, so the faint noise of the recording is not drawn.
    GIFChanges changes;
    if (reference < begin) {
        const std::optional<ComposedFrame> frame = compositor.next();
        if (!frame) throw ExportError::emptyEdit();
        previous = frame->image.size() == size
                       ? frame->image
                       : frame->image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        changes.next(previous);
    }
    while (drawn < frames) {
        throwIfStopped(stop);
        QImage image;
        try {
            const std::optional<ComposedFrame> frame = compositor.next();
            if (!frame) break;
            image = frame->image;
        } catch (...) {
            if (previous.isNull()) throw;
            // The request ended at the failed frame: show the last good picture in its place and
            // carry on with the frames after it.
            image = previous;
            ++repeated;
            compositor.start(frameTimes(begin + drawn + 1, end, fps), opaque);
        }
        if (image.size() != size)
            image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const std::size_t delayIndex =
            std::size_t(std::min<std::int64_t>(begin + drawn, std::int64_t(delays.size()) - 1));
        encoding.add(changes.next(image), image, delays[delayIndex]);
        ++drawn;
        previous = image;
        if (encoding.full()) writeOldest();
    }
    while (!encoding.empty()) {
        throwIfStopped(stop);
        writeOldest();
    }
    throwIfStopped(stop);
    if (written != frames)
        throw VistrelError::exportFailed(
            QStringLiteral("Only %1 of %2 GIF frames were rendered.").arg(written).arg(frames));
    if (!writer.finish() || !file.flush()) throw FileSystemError::writing(path, errno);
    file.close();

    std::vector<QString> warnings = plan.notes;
    for (const QString& warning : built.warnings) warnings.push_back(warning);
    if (repeated > 0) warnings.push_back(repeatedFramesWarning(repeated));
    return warnings;
}

} // namespace vistrel::Exporter
