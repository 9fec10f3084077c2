// A web shot of a local page as the user asks for it from the terminal, beside headless Chromium
// taking the same page: `vistrel shot --url … --viewport` against `chromium --headless
// --screenshot --window-size=1440,900`, and the whole page (1440 × 3570 CSS pixels) against
// Chromium with a window as tall as the page. Both are fresh processes each time, at one pixel
// per CSS pixel, in alternating rounds; the page (text, headings, a table, photographs and icons)
// is served on 127.0.0.1 from a thread of this program. Every picture is checked for its size,
// and ours of the whole page for the colour of its last rows. Beside the wall time each prints its
// CPU time, every process it started included (the page engine's and Chromium's helpers), which
// this program collects as their subreaper.
//
//     build/bench/bench_web_shot [rounds]

#include "support/ChildProcess.h"
#include "support/RoundFigures.h"
#include "tests/render/web/TestHttpServer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

using namespace vistrel;

namespace {

constexpr int kWidth = 1440, kViewportHeight = 900, kPageHeight = 3570;
constexpr int kPhotos = 6, kIcons = 4; // and the hero picture
const QColor kFooter(0x1e, 0x7a, 0x3c);

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, format == QByteArray("JPG") ? 85 : -1);
    return bytes;
}

// A photograph's worth of detail: a sky-to-ground gradient with soft discs, so that the JPEG
// decoder has real work.
QImage photo(int width, int height, int seed) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor::fromHsl((seed * 53) % 360, 160, 170));
    sky.setColorAt(1, QColor::fromHsl((seed * 53 + 120) % 360, 120, 60));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 40; ++i) {
        const int r = 10 + (i * 37 + seed * 11) % 90;
        painter.setBrush(QColor::fromHsl((seed * 29 + i * 17) % 360, 140, 40 + (i * 13) % 180, 140));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint((i * 211 + seed * 97) % width, (i * 131 + seed * 61) % height), r, r);
    }
    return image;
}

QImage icon(int seed) {
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromHsl((seed * 71) % 360, 180, 110));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(4, 4, 56, 56, 14, 14);
    return image;
}

QByteArray paragraph(int seed) {
    static const char* const words[] = {"capture", "the",    "window", "record", "steps",  "guide", "of",
                                        "every",   "click",  "shows",  "a",      "zoom",   "on",    "screen",
                                        "export",  "video",  "with",   "camera", "and",    "voice", "notes"};
    QByteArray text = "<p>";
    for (int i = 0; i < 90; ++i) {
        if (i) text += ' ';
        text += words[(i * 7 + seed * 13 + i / 5) % std::size(words)];
    }
    return text + ".</p>";
}

// The page: sections of fixed heights that add up to kPageHeight, each clipping its content.
QByteArray pageHtml() {
    QByteArray html = "<!doctype html><html><head><meta charset=utf-8><title>Walkthroughs made simple</title><style>"
                      "html,body{margin:0;font-family:sans-serif;color:#222}section,header,footer{overflow:hidden;"
                      "box-sizing:border-box}header{height:72px;background:#1b2a41;color:#fff;padding:18px 48px;"
                      "display:flex;gap:32px;font-size:18px}.hero{height:560px;position:relative}.hero img{display:block}"
                      ".hero h1{position:absolute;left:48px;top:180px;margin:0;font-size:56px;color:#fff}"
                      ".article{height:1400px;padding:40px 160px;line-height:1.6;font-size:17px}"
                      ".article h2{margin:24px 0 8px}table{border-collapse:collapse;margin:16px 0}td,th{border:1px solid #bbb;"
                      "padding:6px 14px}.features{height:200px;display:flex;gap:40px;padding:40px 160px}.features img{width:64px;height:64px}"
                      ".gallery{height:900px;display:flex;flex-wrap:wrap;gap:20px;padding:30px 160px}.gallery img{width:340px;"
                      "height:240px;object-fit:cover;border-radius:8px}footer{height:438px;background:#1e7a3c;color:#fff;"
                      "padding:40px 160px}</style></head><body><header><b>Vistrel</b><span>Record</span><span>Edit</span>"
                      "<span>Share</span></header><section class=hero><img src=/hero.jpg width=1440 height=560 alt=''>"
                      "<h1>Walkthroughs made simple</h1></section><section class=article>";
    for (int i = 0; i < 8; ++i) {
        html += "<h2>Step " + QByteArray::number(i + 1) + "</h2>" + paragraph(i);
        if (i == 3) {
            html += "<table><tr><th>Kind</th><th>Size</th><th>Time</th></tr>";
            for (int row = 0; row < 4; ++row)
                html += "<tr><td>Shot " + QByteArray::number(row) + "</td><td>" + QByteArray::number(120 + row * 37) +
                        " KB</td><td>0." + QByteArray::number(row + 2) + " s</td></tr>";
            html += "</table>";
        }
    }
    html += "</section><section class=features>";
    for (int i = 0; i < kIcons; ++i)
        html += "<div><img src=/icon" + QByteArray::number(i) + ".png alt=''><p>Feature " + QByteArray::number(i) + "</p></div>";
    html += "</section><section class=gallery>";
    for (int i = 0; i < kPhotos; ++i) html += "<img src=/photo" + QByteArray::number(i) + ".jpg alt=''>";
    return html + "</section><footer><h2>Start recording</h2>" + paragraph(99) + "</footer></body></html>";
}

// The page's server on a thread of its own, so that it answers while this thread waits for a child.
class PageServer {
public:
    PageServer() {
        context_.moveToThread(&thread_);
        thread_.start();
        QMetaObject::invokeMethod(&context_, [this] {
            server_ = std::make_unique<testing::TestHttpServer>();
            server_->route("/", {.body = pageHtml()});
            server_->route("/hero.jpg", {.body = encoded(photo(1440, 560, 99), "JPG"), .contentType = "image/jpeg"});
            for (int i = 0; i < kPhotos; ++i)
                server_->route("/photo" + QByteArray::number(i) + ".jpg",
                               {.body = encoded(photo(680, 480, i), "JPG"), .contentType = "image/jpeg"});
            for (int i = 0; i < kIcons; ++i)
                server_->route("/icon" + QByteArray::number(i) + ".png", {.body = encoded(icon(i), "PNG"), .contentType = "image/png"});
            port_ = server_->port();
        }, Qt::BlockingQueuedConnection);
    }
    ~PageServer() {
        QMetaObject::invokeMethod(&context_, [this] { server_.reset(); }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }

private:
    QThread thread_;
    QObject context_;
    std::unique_ptr<testing::TestHttpServer> server_;
    quint16 port_ = 0;
};

struct Figures {
    std::vector<double> ours, chromium;
    std::vector<double> oursCpu, chromiumCpu;
};

// One run of a program writing `picture`, which must then be `size`; nothing on any failure.
std::optional<bench::ChildTreeRun> timed(const QString& program, const QStringList& arguments, const QString& picture,
                                         QSize size) {
    QFile::remove(picture);
    const auto run = bench::runChildProcessTree(program, arguments, QStringLiteral("/dev/null"));
    const QImage image(picture);
    if (!run || image.size() != size) {
        std::fprintf(stderr, "%s made no %dx%d picture (%dx%d)\n", qPrintable(program), size.width(), size.height(),
                     image.width(), image.height());
        return std::nullopt;
    }
    return run;
}

void print(const char* name, const Figures& figures, const char* peer) {
    const double ours = bench::median(figures.ours), theirs = bench::median(figures.chromium);
    const double oursCpu = bench::median(figures.oursCpu), theirsCpu = bench::median(figures.chromiumCpu);
    std::printf("%s: ours median %.2f s (CPU %.2f s), %s median %.2f s (CPU %.2f s), ratio %.2fx wall, %.2fx CPU\n",
                name, ours, oursCpu, peer, theirs, theirsCpu, ours / theirs, oursCpu / theirsCpu);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty()) {
        std::fprintf(stderr, "chromium is not installed (scripts/debian-packages.txt)\n");
        return 1;
    }
    QTemporaryDir folder;
    const PageServer server;
    const QString ours = QStringLiteral(VISTREL_CLI_EXECUTABLE);
    const QString picture = QDir(folder.path()).filePath(QStringLiteral("shot.png"));
    const auto oursArguments = [&](bool viewport) {
        QStringList arguments{QStringLiteral("shot"), QStringLiteral("--url"), server.url(), QStringLiteral("--allow-local"),
                              QStringLiteral("--scale"), QStringLiteral("1"), QStringLiteral("--out"), picture};
        if (viewport) arguments << QStringLiteral("--viewport");
        return arguments;
    };
    const auto chromiumArguments = [&](int height) {
        // As root Chromium runs only without its sandbox; its profile is a fresh one each time, like
        // ours, and its complaints about the missing system bus stay off the terminal.
        return QStringList{QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--hide-scrollbars"),
                           QStringLiteral("--log-level=3"),
                           QStringLiteral("--user-data-dir=") + QDir(folder.path()).filePath(QStringLiteral("chromium")),
                           QStringLiteral("--window-size=%1,%2").arg(kWidth).arg(height),
                           QStringLiteral("--screenshot=") + picture, server.url()};
    };
    const QSize viewportSize(kWidth, kViewportHeight), pageSize(kWidth, kPageHeight);

    const double loadBefore = bench::loadAverage();
    Figures viewport, whole;
    for (int round = 0; round < rounds; ++round) {
        const auto a = timed(ours, oursArguments(true), picture, viewportSize);
        QDir(QDir(folder.path()).filePath(QStringLiteral("chromium"))).removeRecursively();
        const auto b = timed(chromium, chromiumArguments(kViewportHeight), picture, viewportSize);
        const auto c = timed(ours, oursArguments(false), picture, pageSize);
        if (c && QImage(picture).pixelColor(kWidth / 2, kPageHeight - 2) != kFooter) {
            std::fprintf(stderr, "our whole page does not end with its footer\n");
            return 1;
        }
        QDir(QDir(folder.path()).filePath(QStringLiteral("chromium"))).removeRecursively();
        const auto d = timed(chromium, chromiumArguments(kPageHeight), picture, pageSize);
        if (!a || !b || !c || !d) return 1;
        viewport.ours.push_back(a->seconds);
        viewport.oursCpu.push_back(a->cpuSeconds);
        viewport.chromium.push_back(b->seconds);
        viewport.chromiumCpu.push_back(b->cpuSeconds);
        whole.ours.push_back(c->seconds);
        whole.oursCpu.push_back(c->cpuSeconds);
        whole.chromium.push_back(d->seconds);
        whole.chromiumCpu.push_back(d->cpuSeconds);
        std::printf("round %d: viewport ours %.2f s (CPU %.2f s, %d helpers) chromium %.2f s (CPU %.2f s, %d helpers), "
                    "full page ours %.2f s (CPU %.2f s) chromium %.2f s (CPU %.2f s)\n",
                    round + 1, a->seconds, a->cpuSeconds, a->helpers, b->seconds, b->cpuSeconds, b->helpers, c->seconds,
                    c->cpuSeconds, d->seconds, d->cpuSeconds);
    }
    std::printf("page %dx%d CSS px with %d pictures, served on 127.0.0.1; one pixel per CSS pixel; %d rounds\n", kWidth,
                kPageHeight, kPhotos + kIcons + 1, rounds);
    print("viewport 1440x900", viewport, "chromium --headless --screenshot");
    print("full page 1440x3570", whole, "chromium --headless --screenshot (window 1440x3570)");
    std::printf("full page goal <= 2.00 s: ours %.2f s\n", bench::median(whole.ours));
    std::printf("load %.1f before, %.1f after\n", loadBefore, bench::loadAverage());
    return 0;
}
