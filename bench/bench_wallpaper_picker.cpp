// The wallpaper picker with every built-in wallpaper, in a scroller of the side panel's size
// (316 by 860 points), each frame drawn offscreen into a picture at two pixels per point:
//   first paint   making the picker (every tile) and painting its first screen, with an empty
//                 thumbnail cache, then until the thumbnails on that screen are rendered;
//   full scroll   scrolling from the top to the bottom in steps of 40 points, each step painted
//                 at once (the frame time a user sees), while the thumbnails coming on screen
//                 render on the pool; then the same scroll again with every thumbnail cached.
//   frame panel   opening the frame tool's whole panel (its picker shows every wallpaper) on the
//                 sample project, thumbnails already cached, and scrolling it from top to bottom.
// Frame times are set against the 16.7 ms of a 60 Hz frame. The machine is shared, so its load
// average is printed with the figures.
//
// Usage: bench_wallpaper_picker [runs]   (3 runs by default; the first-paint figures come from
// the first run only, since later runs find the thumbnails cached)

#include "Vistrel/design/art/ImageThumbnailCache.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/looks/WallpaperPicker.h"
#include "Vistrel/studio/tools/FramePanel.h"

#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/look/theme/ResolvedTheme.h"
#include "VistrelCore/recording/SampleProject.h"
#include "VistrelCore/support/BackgroundWork.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace vistrel;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 316;
constexpr int kHeight = 860;
constexpr int kStep = 40;
constexpr double kFrameBudgetMs = 1000.0 / 60;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double loadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : 0;
}

struct Frames {
    std::vector<double> ms;
    double total = 0;

    double percentile(double p) const {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, std::size_t(p * double(sorted.size())))];
    }
    double mean() const { return ms.empty() ? 0 : total / double(ms.size()); }
    int overBudget() const { return int(std::count_if(ms.begin(), ms.end(), [](double t) { return t > kFrameBudgetMs; })); }
    void print(const char* what) const {
        std::printf("  %-28s %3zu frames  mean %5.2f ms  p95 %5.2f ms  max %6.2f ms  over 16.7 ms: %d  (%.0f ms in all)\n",
                    what, ms.size(), mean(), percentile(0.95), percentile(1.0), overBudget(), total);
    }
};

struct Stage {
    Stage() {
        ThemeContext::fix(&scroller, ResolvedTheme(ThemeOptions(), false));
        scroller.setAttribute(Qt::WA_DontShowOnScreen);
        scroller.setWidgetResizable(true);
        scroller.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller.resize(kWidth, kHeight);
    }
    QScrollArea scroller;
};

// Paints what the scroller shows now into a picture at two pixels per point, as the window
// system would at the next frame.
double paintNow(QScrollArea& scroller) {
    static QImage frame;
    if (frame.size() != scroller.size() * 2) {
        frame = QImage(scroller.size() * 2, QImage::Format_ARGB32_Premultiplied);
        frame.setDevicePixelRatio(2);
    }
    const auto start = Clock::now();
    frame.fill(Qt::black);
    scroller.render(&frame, {}, {}, QWidget::DrawChildren);
    return millisecondsSince(start);
}

Frames scrollThrough(QScrollArea& scroller) {
    Frames frames;
    QScrollBar* bar = scroller.verticalScrollBar();
    bar->setValue(0);
    QCoreApplication::processEvents();
    for (int position = kStep; position <= bar->maximum() + kStep - 1; position += kStep) {
        const auto start = Clock::now();
        bar->setValue(std::min(position, bar->maximum()));
        const double ms = millisecondsSince(start) + paintNow(scroller);
        frames.ms.push_back(ms);
        frames.total += ms;
        // Thumbnails that finished meanwhile ask for their repaint, as between frames.
        QCoreApplication::processEvents();
    }
    return frames;
}

void run(int index) {
    Stage stage;
    const auto made = Clock::now();
    auto* picker = new WallpaperPicker({.idPrefix = QStringLiteral("bench.wallpaper"), .columns = 4});
    stage.scroller.setWidget(picker);
    stage.scroller.show();
    QCoreApplication::sendPostedEvents(); // layout requests, without painting
    const double built = millisecondsSince(made);
    const double firstFrame = paintNow(stage.scroller);
    const double firstPaint = millisecondsSince(made);
    ImageThumbnailCache::shared().waitForWork();
    QCoreApplication::processEvents();
    const double firstScreenReady = millisecondsSince(made);
    const double repaint = paintNow(stage.scroller);

    std::printf("run %d: %zu wallpapers, picker %d points tall\n", index + 1, Wallpaper::all().size(), picker->height());
    if (index == 0) {
        std::printf("  made and laid out            %6.1f ms\n", built);
        std::printf("  first paint                  %6.1f ms (the frame itself %.1f ms)\n", firstPaint, firstFrame);
        std::printf("  thumbnails of the first screen rendered after %6.1f ms; that screen repainted in %.2f ms\n",
                    firstScreenReady, repaint);
    }
    const auto scrolled = Clock::now();
    const Frames cold = scrollThrough(stage.scroller);
    ImageThumbnailCache::shared().waitForWork();
    QCoreApplication::processEvents();
    const double allReady = millisecondsSince(scrolled);
    cold.print(index == 0 ? "full scroll, rendering" : "full scroll, cached");
    if (index == 0) std::printf("  every thumbnail rendered %.0f ms after the scroll began\n", allReady);
    scrollThrough(stage.scroller).print("full scroll, all cached");
}

// The same scroll over an empty page of the picker's height: what any frame of this size costs
// before a tile is drawn.
void baseline(int height) {
    Stage stage;
    auto* page = new QWidget;
    page->setMinimumHeight(height);
    stage.scroller.setWidget(page);
    stage.scroller.show();
    QCoreApplication::sendPostedEvents();
    scrollThrough(stage.scroller).print("baseline, an empty page");
}

// The frame tool's panel as the Tools tab shows it, on the sample with a short test picture.
void framePanel() {
    QTemporaryDir folder;
    const ProjectPackage package = SampleProject::create(folder.path(), RecordingPreset(), [](const QString& path) {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
                                                "testsrc2=size=640x360:rate=30:duration=2", "-c:v", "libx264", "-preset",
                                                "ultrafast", "-pix_fmt", "yuv420p", "-f", "mov", path});
        ffmpeg.waitForFinished(-1);
    });
    EditorModel model(package.url);
    Stage stage;
    model.edits().editLook(QStringLiteral("Bench"), [](Look& look) { look.background = Background::wallpaper(QStringLiteral("reactor")); });
    const auto made = Clock::now();
    auto* panel = new FramePanel(model, [](QWidget*) { return std::nullopt; });
    stage.scroller.setWidget(panel);
    stage.scroller.show();
    QCoreApplication::sendPostedEvents();
    const double built = millisecondsSince(made);
    const double frame = paintNow(stage.scroller);
    std::printf("frame panel: %d points tall, made and laid out %.1f ms, first paint %.1f ms (the frame itself %.1f ms)\n",
                panel->height(), built, millisecondsSince(made), frame);
    scrollThrough(stage.scroller).print("full scroll of the panel");
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    vistrel::BackgroundWork backgroundWork(application); // destroyed before the application: drains its pools
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::printf("bench_wallpaper_picker: %d cores, load average %.2f at the start\n", QThread::idealThreadCount(),
                loadAverage());
    for (int i = 0; i < runs; ++i) run(i);
    baseline(WallpaperPicker({.columns = 4}).sizeHint().height());
    framePanel();
    std::printf("load average %.2f at the end\n", loadAverage());
    return 0;
}
