// The frame's motion and zoom blurs at 1080p and 2160p and the cursor's smear, against
// their earlier form (kept in bench/reference) and against OpenCV's nearest kernels on one thread
// (bench/support/OpenCvBlurs): CPU milliseconds of one call on this thread, best of several calls
// with the forms alternating, the ratios of the earlier form and of OpenCV to the current returning
// form, and how far the earlier and the current results lie apart (largest and mean difference of
// any 8-bit channel). The current form is timed both returning a new image and written into a copy
// of the picture made beforehand ("in place"); OpenCV's mean difference from the current result shows
// how near its kernel comes. Target: each blur no slower than OpenCV's.
//
//   bench_directional_blur [--rounds=N] [--only=TEXT] [--current-only] [--frames=DIR] [--expected=DIR]
//
// --only runs the cases whose name holds TEXT; --current-only leaves the earlier form out (for
// a profiler).
// --frames writes each case's picture, its earlier and its current result as PNG files, to
// look at side by side. --expected writes the small images the tests compare the motion blurs
// with, made by the earlier form (tests/fixtures/imageops).

#include "Render/frame/FrameMemory.h"
#include "Render/imageops/DirectionalBlur.h"
#include "bench/reference/DirectionalBlurBefore.h"
#include "bench/support/OpenCvBlurs.h"
#include "tests/render/imageops/ImageTestSupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

using namespace vistrel;
using namespace vistrel::imageops;

namespace {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A screen-like picture: a gradient, panels, text and thin lines, so that the PNGs show what
// a recording would.
QImage screenPicture(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(40, 70, 140));
    gradient.setColorAt(1, QColor(200, 90, 60));
    painter.fillRect(image.rect(), gradient);
    const double s = size.height() / 1080.0;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(22 * s));
    painter.setFont(font);
    for (int panel = 0; panel < 6; ++panel) {
        const QRectF box((80 + (panel % 3) * 600) * s, (80 + (panel / 3) * 480) * s, 540 * s, 420 * s);
        painter.setBrush(QColor(245, 246, 250));
        painter.setPen(QPen(QColor(30, 30, 30), 2 * s));
        painter.drawRoundedRect(box, 16 * s, 16 * s);
        for (int line = 0; line < 10; ++line)
            painter.drawText(box.adjusted(24 * s, (30 + line * 36) * s, 0, 0),
                             QStringLiteral("Line %1 of panel %2: the quick brown fox").arg(line).arg(panel));
    }
    for (int x = 0; x < size.width(); x += int(40 * s))
        painter.drawLine(QPointF(x, 0), QPointF(x, 20 * s));
    return image;
}

struct Difference {
    int largest = 0;
    double mean = 0;
};

Difference differenceOf(const QImage& a, const QImage& b) {
    Difference d;
    long long total = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int k = 0; k < a.width() * 4; ++k) {
            const int delta = std::abs(int(p[k]) - int(q[k]));
            total += delta;
            d.largest = std::max(d.largest, delta);
        }
    }
    d.mean = double(total) / (double(a.width()) * a.height() * 4);
    return d;
}

struct Case {
    std::string name;
    QSize size;
    std::function<QImage(const QImage&)> before;
    std::function<QImage(const QImage&)> now;
    std::function<void(QImage&)> inPlace;
    std::function<QImage(const QImage&)> openCv; // none for the cursor's smear
};

std::vector<Case> cases() {
    std::vector<Case> list;
    for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)}) {
        const std::string p = std::to_string(size.height()) + "p ";
        const QPointF centre(size.width() * 0.4, size.height() * 0.45);
        list.push_back({p + "zoom blur, amount 4", size,
                        [=](const QImage& i) { return bench::zoomBlurBefore(i, centre, 4); },
                        [=](const QImage& i) { return zoomBlur(i, centre, 4); },
                        [=](QImage& i) { zoomBlurInPlace(i, centre, 4); },
                        [=](const QImage& i) { return bench::openCvZoomBlur(i, centre, 4); }});
        list.push_back({p + "motion blur r=10, steep", size,
                        [](const QImage& i) { return bench::motionBlurBefore(i, 1.2, 10); },
                        [](const QImage& i) { return motionBlur(i, 1.2, 10); },
                        [](QImage& i) { motionBlurInPlace(i, 1.2, 10); },
                        [](const QImage& i) { return bench::openCvMotionBlur(i, 1.2, 10); }});
        list.push_back({p + "motion blur r=10, shallow", size,
                        [](const QImage& i) { return bench::motionBlurBefore(i, 0.5, 10); },
                        [](const QImage& i) { return motionBlur(i, 0.5, 10); },
                        [](QImage& i) { motionBlurInPlace(i, 0.5, 10); },
                        [](const QImage& i) { return bench::openCvMotionBlur(i, 0.5, 10); }});
        // A zoomed camera held at the screen's edge pans along one axis.
        constexpr double kDown = std::numbers::pi / 2;
        list.push_back({p + "motion blur r=10, vertical", size,
                        [](const QImage& i) { return bench::motionBlurBefore(i, kDown, 10); },
                        [](const QImage& i) { return motionBlur(i, kDown, 10); },
                        [](QImage& i) { motionBlurInPlace(i, kDown, 10); },
                        [](const QImage& i) { return bench::openCvMotionBlur(i, kDown, 10); }});
        list.push_back({p + "motion blur r=10, horizontal", size,
                        [](const QImage& i) { return bench::motionBlurBefore(i, 0, 10); },
                        [](const QImage& i) { return motionBlur(i, 0, 10); },
                        [](QImage& i) { motionBlurInPlace(i, 0, 10); },
                        [](const QImage& i) { return bench::openCvMotionBlur(i, 0, 10); }});
    }
    // The cursor's smear: a small picture around the pointer, blurred by up to 14 pixels.
    for (const double angle : {0.3, 1.3}) {
        const std::string name =
            std::string("cursor 160x160 smear r=14, ") + (angle < 1 ? "shallow" : "steep");
        list.push_back(
            {name, QSize(160, 160),
             [=](const QImage& i) { return bench::motionBlurBefore(i, angle, 14, EdgeMode::Transparent); },
             [=](const QImage& i) { return motionBlur(i, angle, 14, EdgeMode::Transparent); },
             [=](QImage& i) { motionBlurInPlace(i, angle, 14, EdgeMode::Transparent); }});
    }
    return list;
}

constexpr QSize kFixtureSize(64, 48);

// The tests' fixtures: name, operation. Inputs are ImageTestSupport's pattern.
struct Fixture {
    const char* name;
    std::function<QImage(const QImage&)> make;
};

std::vector<Fixture> fixtures() {
    using imageops::EdgeMode;
    constexpr double kPi = std::numbers::pi;
    return {
        {"motion-steep-clamp", [](const QImage& i) { return bench::motionBlurBefore(i, 1.2, 10); }},
        {"motion-steep-up-transparent",
         [](const QImage& i) { return bench::motionBlurBefore(i, -1.9, 3.3, EdgeMode::Transparent); }},
        {"motion-vertical-clamp", [](const QImage& i) { return bench::motionBlurBefore(i, kPi / 2, 6.5); }},
        {"motion-diagonal-clamp", [](const QImage& i) { return bench::motionBlurBefore(i, 2.4, 8); }},
    };
}

bool writeExpected(const QString& folder) {
    QDir().mkpath(folder);
    const QImage input = imageops::testing::pattern(kFixtureSize);
    for (const Fixture& fixture : fixtures()) {
        const QImage result = fixture.make(input);
        QFile file(folder + QLatin1Char('/') + QLatin1String(fixture.name) + QStringLiteral(".argb.z"));
        const QByteArray raw(reinterpret_cast<const char*>(result.constBits()), result.sizeInBytes());
        if (!file.open(QIODevice::WriteOnly) || file.write(qCompress(raw, 9)) < 0) return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // fonts for the picture
    reuseFreedFrameMemory();                 // as the frame renderer has it
    bench::useOneOpenCvThread();
    int rounds = 5;
    QString frames, expected, only;
    bool currentOnly = false;
    for (const QString& argument : application.arguments().mid(1)) {
        if (argument.startsWith(QStringLiteral("--rounds=")))
            rounds = std::max(1, argument.mid(9).toInt());
        else if (argument.startsWith(QStringLiteral("--frames=")))
            frames = argument.mid(9);
        else if (argument.startsWith(QStringLiteral("--expected=")))
            expected = argument.mid(11);
        else if (argument.startsWith(QStringLiteral("--only=")))
            only = argument.mid(7);
        else if (argument == QStringLiteral("--current-only"))
            currentOnly = true;
    }
    if (!expected.isEmpty()) return writeExpected(expected) ? 0 : 1;
    if (!frames.isEmpty()) QDir().mkpath(frames);

    std::printf("%-34s %10s %10s %10s %8s %9s %9s %10s %10s %14s\n", "case (one thread, CPU ms, best)", "before",
                "now", "in place", "ratio", "max diff", "mean diff", "OpenCV", "vs OpenCV", "its mean diff");
    QSize pictureSize;
    QImage picture;
    for (const Case& c : cases()) {
        if (!QString::fromStdString(c.name).contains(only)) continue;
        if (c.size != pictureSize) {
            picture = screenPicture(c.size);
            pictureSize = c.size;
        }
        double bestBefore = 1e300, bestNow = 1e300, bestInPlace = 1e300, bestOpenCv = 1e300;
        QImage before, now, openCvResult;
        for (int round = 0; round < rounds; ++round) {
            double start = threadCpuMs();
            if (!currentOnly) {
                before = c.before(picture);
                bestBefore = std::min(bestBefore, threadCpuMs() - start);
            }
            start = threadCpuMs();
            now = c.now(picture);
            bestNow = std::min(bestNow, threadCpuMs() - start);
            QImage blurred = picture.copy();
            start = threadCpuMs();
            c.inPlace(blurred);
            bestInPlace = std::min(bestInPlace, threadCpuMs() - start);
            if (c.openCv) {
                start = threadCpuMs();
                openCvResult = c.openCv(picture);
                benchmark::DoNotOptimize(openCvResult.constBits());
                bestOpenCv = std::min(bestOpenCv, threadCpuMs() - start);
            }
        }
        char openCv[3][16] = {"-", "-", "-"};
        if (c.openCv) {
            std::snprintf(openCv[0], sizeof openCv[0], "%.2f", bestOpenCv);
            std::snprintf(openCv[1], sizeof openCv[1], "%.2fx", bestOpenCv / bestNow);
            std::snprintf(openCv[2], sizeof openCv[2], "%.3f", differenceOf(openCvResult, now).mean);
        }
        if (currentOnly) {
            std::printf("%-34s %10s %10.2f %10.2f %8s %9s %9s %10s %10s %14s\n", c.name.c_str(), "-", bestNow,
                        bestInPlace, "-", "-", "-", openCv[0], openCv[1], openCv[2]);
        } else {
            const Difference d = differenceOf(before, now);
            std::printf("%-34s %10.2f %10.2f %10.2f %7.1fx %9d %9.3f %10s %10s %14s\n", c.name.c_str(), bestBefore,
                        bestNow, bestInPlace, bestBefore / bestNow, d.largest, d.mean, openCv[0], openCv[1], openCv[2]);
        }
        std::fflush(stdout);
        if (!frames.isEmpty()) {
            QString stem = QString::fromStdString(c.name).replace(QLatin1Char(' '), QLatin1Char('-'));
            stem.remove(QLatin1Char(','));
            picture.save(frames + QStringLiteral("/%1-input.png").arg(c.size.height()));
            before.save(frames + QStringLiteral("/%1-before.png").arg(stem));
            now.save(frames + QStringLiteral("/%1-now.png").arg(stem));
        }
    }
    return 0;
}
