// The shot editor on a 3840 × 2160 shot (scale 1), offscreen:
//   drag    a box dragged across the canvas of a 1920 × 1080 editor window with the Select tool,
//           one pointer move a frame: the frame cost on the main thread (the move handled, the
//           mark changed, the canvas repainted with the moving mark painted by the canvas itself
//           under the pointer, goal 8 ms at the 95th percentile) and how many background previews
//           the drag needed;
//   export  the shot with 20 marks (arrows, boxes, steps, labels, highlights, blurs) exported to
//           PNG at 1x from its package, as the editor's Export does (goal 300 ms).
// Each prints the distribution (min, median, p90, max) over its runs.
//
// Usage: bench_shot_editor [--only=drag|export]

#include "Vistrel/shoteditor/ShotCanvas.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "Vistrel/shoteditor/ShotEditorWindow.h"
#include "Vistrel/shoteditor/ShotOutput.h"

#include "Render/shotimaging/ShotImaging.h"
#include "VistrelCore/shots/ShotStore.h"
#include "support/RoundFigures.h"

#include <QApplication>
#include <QBuffer>
#include <QImageWriter>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace vistrel;

namespace {

using Clock = std::chrono::steady_clock;
using Known = ShotAnnotation::Kind::Known;

// The main thread's own processor time, which a loaded machine does not stretch.
double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void report(const char* what, std::vector<double> samples, double goal) {
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) { return samples[std::min(samples.size() - 1, std::size_t(q * double(samples.size())))]; };
    std::printf("%s: min %.2f ms, median %.2f ms, p90 %.2f ms, p95 %.2f ms, max %.2f ms over %zu runs (goal %.0f ms; load %.1f)\n",
                what, samples.front(), at(0.5), at(0.9), at(0.95), samples.back(), samples.size(), goal, bench::loadAverage());
}

void pumpUntil(const std::function<bool()>& done) {
    const auto start = Clock::now();
    while (!done() && millisecondsSince(start) < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A busy 4K screen: a title bar, panels, rows of text-like bars.
QImage screen4K() {
    QImage image(3840, 2160, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor("#F4F5F8"));
    QPainter p(&image);
    p.fillRect(0, 0, 3840, 120, QColor("#2B2F3A"));
    p.fillRect(0, 120, 600, 2040, QColor("#E3E6EC"));
    for (int row = 0; row < 60; ++row) p.fillRect(700, 200 + row * 32, 1400 + (row * 37) % 900, 14, QColor("#9AA0AE"));
    p.fillRect(2600, 300, 1000, 1400, QColor("#4A7BD8"));
    return image;
}

QString makePackage(const QString& folder, const std::vector<ShotAnnotation>& marks) {
    Shot shot;
    shot.title = QStringLiteral("Bench");
    shot.created = QDateTime::currentDateTime();
    shot.capture.scale = 1;
    shot.capture.pixelWidth = 3840;
    shot.capture.pixelHeight = 2160;
    shot.annotations = marks;
    return ShotStore::create(*ShotImaging::encode(screen4K(), ShotImaging::Format::png, 1), shot, folder).url;
}

std::vector<ShotAnnotation> twentyMarks() {
    std::vector<ShotAnnotation> marks;
    for (int i = 0; i < 20; ++i) {
        const double x = 0.05 + 0.045 * i, y = 0.1 + 0.04 * (i % 5);
        switch (i % 6) {
        case 0: marks.push_back(ShotAnnotation::arrow({x, y}, {x + 0.1, y + 0.2}, RGBAColor::coral())); break;
        case 1: marks.push_back(ShotAnnotation::mark(Known::box, {x, y, 0.12, 0.1})); break;
        case 2: marks.push_back(ShotAnnotation::step({x, y + 0.5}, RGBAColor::coral())); break;
        case 3: {
            ShotAnnotation text = ShotAnnotation::mark(Known::text, {x, y + 0.6, 0.1, 0.03});
            text.text = QStringLiteral("Label %1").arg(i);
            marks.push_back(text);
            break;
        }
        case 4: marks.push_back(ShotAnnotation::mark(Known::highlight, {x, y + 0.3, 0.15, 0.02}, RGBAColor::parse("#FFE066"))); break;
        case 5: marks.push_back(ShotAnnotation::mark(Known::blur, {x, y + 0.4, 0.1, 0.04})); break;
        }
    }
    return marks;
}

ShotEditorServices benchServices() {
    ShotEditorServices services = ShotEditorServices::system(nullptr);
    services.findPrivateData = {};
    return services;
}

void benchDrag(const QString& folder) {
    const QString package = makePackage(folder, {ShotAnnotation::mark(Known::box, {0.3, 0.3, 0.2, 0.2})});
    ShotEditorWindow window(package, benchServices());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1920, 1080);
    window.show();
    ShotEditorModel& model = window.model();
    ShotCanvas& canvas = window.canvas();
    pumpUntil([&] { return canvas.imageFrame() && !model.isRendering(); });
    std::printf("drag: the canvas shows the shot at %.0f %% (%.0f × %.0f points), preview %d × %d pixels\n",
                canvas.scale() * 100, canvas.imageFrame()->width(), canvas.imageFrame()->height(), model.preview()->width(),
                model.preview()->height());
    model.setSelection(model.shot().annotations[0].id);
    const auto send = [&](QEvent::Type type, QPointF at) {
        QMouseEvent event(type, at, canvas.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&canvas, &event);
    };
    QPointF at = *canvas.widgetPoint({0.3, 0.4});
    send(QEvent::MouseButtonPress, at);
    std::vector<double> frames, frameCPU, renders;
    int previews = 0;
    QObject::connect(&model, &ShotEditorModel::previewChanged, [&previews] { ++previews; });
    for (int i = 0; i < 240; ++i) {
        at += QPointF(2, 1);
        const auto start = Clock::now();
        const double cpu = threadMilliseconds();
        send(QEvent::MouseMove, at);
        canvas.repaint();
        frames.push_back(millisecondsSince(start));
        frameCPU.push_back(threadMilliseconds() - cpu);
        // Any background render this move starts, as later frames would show it.
        const auto render = Clock::now();
        if (model.isRendering()) {
            pumpUntil([&] { return !model.isRendering(); });
            renders.push_back(millisecondsSince(render));
        }
        QCoreApplication::processEvents();
    }
    const int previewsDuringDrag = previews;
    send(QEvent::MouseButtonRelease, at);
    pumpUntil([&] { return !model.isRendering(); });
    // The frame that shows a new preview also scales it to the canvas once.
    std::vector<double> arrivals;
    for (int i = 0; i < 40; ++i) {
        const auto start = Clock::now();
        (void)model.preview()->scaled(canvas.imageFrame()->size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        arrivals.push_back(millisecondsSince(start));
    }
    report("drag: frame cost on the main thread (the mark painted under the pointer)", frames, 8);
    report("drag: the same frames' processor time on the main thread", frameCPU, 8);
    report("drag: scaling a new preview to the canvas (once per preview)", arrivals, 8);
    if (!renders.empty()) report("drag: preview renders the moves started (worker thread)", renders, 0);
    std::printf("drag: %d preview(s) drawn during the 240 moves (the first leaves the moving mark out), %d after the "
                "release; the drag made %d undo step(s)\n",
                previewsDuringDrag, previews - previewsDuringDrag, model.undoCount());
}

void benchExport(const QString& folder) {
    const ShotPackage package(makePackage(folder, twentyMarks()));
    const Shot shot = ShotStore::read(package);
    // The editor holds the captured picture from opening the shot.
    const QImage original = *ShotImaging::loadImage(package.originalURL());
    std::vector<double> runs;
    for (int i = 0; i < 12; ++i) {
        const auto start = Clock::now();
        const std::optional<QString> failure = ShotOutput::exportFile(package, shot, original, ShotImaging::ExportFormat::png, 1,
                                                                      folder + QStringLiteral("/out.png"));
        runs.push_back(millisecondsSince(start));
        if (failure) std::printf("export failed: %s\n", qPrintable(*failure));
    }
    report("export: 4K shot with 20 marks to PNG", runs, 300);
    // Where the time goes: reading original.png, drawing, encoding.
    std::vector<double> reads, draws, encodes, qtEncodes;
    qsizetype ours = 0, qts = 0;
    for (int i = 0; i < 6; ++i) {
        auto start = Clock::now();
        (void)ShotImaging::loadImage(package.originalURL());
        reads.push_back(millisecondsSince(start));
        start = Clock::now();
        const std::optional<QImage> image = ShotOutput::render(shot, original, package.url, 1);
        draws.push_back(millisecondsSince(start));
        start = Clock::now();
        ours = ShotImaging::exportImage(*image, ShotImaging::ExportFormat::png, 1)->size();
        encodes.push_back(millisecondsSince(start));
        // The peer in the same round: Qt's own PNG writer at zlib's fastest level, one thread.
        start = Clock::now();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(80);
        writer.write(image->convertToFormat(QImage::Format_RGB32));
        qtEncodes.push_back(millisecondsSince(start));
        qts = bytes.size();
    }
    report("export: reading original.png (done once, when the shot opens)", reads, 0);
    report("export: drawing", draws, 0);
    report("export: encoding PNG", encodes, 0);
    report("export: Qt's PNG writer on the same picture (zlib level 1, one thread)", qtEncodes, 0);
    std::printf("export: encoding %.2fx Qt's writer's time (medians), file %lld bytes against its %lld (%+.1f %%)\n",
                bench::median(encodes) / bench::median(qtEncodes), qint64(ours), qint64(qts), 100.0 * double(ours - qts) / double(qts));
    std::printf("export: %lld bytes\n", QFileInfo(folder + QStringLiteral("/out.png")).size());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]).section(u'=', 1) : QString();
    QTemporaryDir temp;
    if (only.isEmpty() || only == QStringLiteral("drag")) benchDrag(temp.filePath(QStringLiteral("drag")));
    if (only.isEmpty() || only == QStringLiteral("export")) benchExport(temp.filePath(QStringLiteral("export")));
    return 0;
}
