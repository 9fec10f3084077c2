#include "Render/web/engine/EngineRenderer.h"
#include "Render/web/engine/EngineRuntime.h"
#include "Render/web/engine/LoadFailureText.h"
#include "VistrelCore/shots/WebCapturePolicy.h"

#include "TestHttpServer.h"
#include "support/QStringPrinter.h"

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace vistrel {
namespace {

using testing::TestHttpServer;
using testing::waitFor;

class WebPageRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        QString whyNot;
        runtime_ = EngineRuntime::instance(&whyNot);
        ASSERT_NE(runtime_, nullptr) << whyNot.toStdString();
    }
    void TearDown() override {
        if (runtime_) runtime_->proxy().setOptions({});
    }

    WebPageRenderer::Result render(const WebRenderRequest& request, std::vector<WebRenderPhase>* phases = nullptr) {
        EngineRenderer renderer(runtime_);
        std::optional<WebPageRenderer::Result> result;
        renderer.render(
            request, [&](WebRenderPhase phase) { if (phases) phases->push_back(phase); },
            [&](WebPageRenderer::Result r) { result = std::move(r); });
        EXPECT_TRUE(waitFor([&] { return result.has_value(); }, 60000));
        return result.value_or(WebRenderError::of(WebRenderError::Kind::unavailable, "no answer"));
    }

    QUrl writePage(const QString& name, const QByteArray& html) {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
        return QUrl::fromLocalFile(path);
    }

    static WebRenderRequest fileRequest(const QUrl& url, double scale = 1) {
        WebRenderRequest request;
        request.source = WebRenderRequest::Source::file;
        request.url = url;
        request.scale = scale;
        request.options.timeout = 30;
        return request;
    }

    static WebRenderRequest addressRequest(const QString& url, double timeout = 20) {
        WebRenderRequest request;
        request.url = QUrl(url);
        request.options.timeout = timeout;
        return request;
    }

    // A stand-in name service: these names resolve to loopback, where the tests' servers are.
    void resolveToLoopback(quint16 publicPort) {
        runtime_->proxy().setOptions(
            {.lookup = [](const QString& host, auto answer) {
                 answer(host.endsWith(u".test") ? QList<QHostAddress>{QHostAddress("127.0.0.1")} : QList<QHostAddress>{});
             },
             // Only the server that stands for a public site counts as public.
             .refuses = [publicPort](const QHostAddress& address, quint16 port) {
                 return !(address == QHostAddress("127.0.0.1") && port == publicPort);
             }});
    }

    EngineRuntime* runtime_ = nullptr;
    QTemporaryDir folder_;
};

// Stripes 50 CSS pixels tall, each its own colour, so that a band taken twice or left out
// shows as a stripe in the wrong place.
QColor stripeColour(int index) {
    return QColor::fromHsl((index * 47) % 360, 200, 60 + (index % 5) * 30);
}

// `moving` adds a square at the left edge that spins without end, so that the page draws a new
// frame all the time, as pages with a spinner or a carousel do.
QByteArray stripedPage(int stripes, bool moving = false) {
    QByteArray html = "<!doctype html><html><head><title>Striped page</title><style>html,body{margin:0}"
                      "div{height:50px;width:100%}@keyframes spin{to{transform:rotate(360deg)}}"
                      "#spinner{position:absolute;left:4px;top:4px;width:24px;height:24px;background:#000;"
                      "animation:spin .5s linear infinite}</style></head><body>";
    if (moving) html += "<i id=spinner></i>";
    for (int i = 0; i < stripes; ++i)
        html += "<div style=\"background:" + stripeColour(i).name().toLatin1() + "\"></div>";
    return html + "</body></html>";
}

// Every stripe where it belongs, in the middle and next to each edge.
void expectStripes(const QImage& image, int stripes) {
    for (int i = 0; i < stripes; ++i)
        for (const int y : {i * 50 + 2, i * 50 + 25, i * 50 + 47}) {
            const QColor got = image.pixelColor(720, y), want = stripeColour(i);
            EXPECT_LE(std::abs(got.red() - want.red()) + std::abs(got.green() - want.green()) + std::abs(got.blue() - want.blue()), 9)
                << "stripe " << i << " at y " << y;
        }
}

double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); x += 4) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.height() * ((a.width() + 3) / 4));
}

TEST_F(WebPageRendererTest, AFourScreenPageIsAssembledWithoutSeams) {
    // Four screens of the desktop width's 900-pixel viewport.
    const int stripes = 4 * 900 / 50;
    const QUrl page = writePage("striped.html", stripedPage(stripes));
    std::vector<WebRenderPhase> phases;
    const auto result = render(fileRequest(page), &phases);
    ASSERT_TRUE(std::holds_alternative<WebPage>(result)) << std::get<WebRenderError>(result).description().toStdString();
    const WebPage& shot = std::get<WebPage>(result);
    EXPECT_EQ(shot.cssWidth, 1440);
    EXPECT_EQ(shot.cssHeight, 3600);
    EXPECT_EQ(shot.image.size(), QSize(1440, 3600));
    EXPECT_FALSE(shot.truncated);
    EXPECT_EQ(shot.title, "Striped page");
    EXPECT_EQ(phases, (std::vector{WebRenderPhase::loading, WebRenderPhase::settling, WebRenderPhase::scrolling,
                                   WebRenderPhase::snapshotting}));
    expectStripes(shot.image, stripes);

    // The same page as headless Chromium takes it whole.
    const QString chromium = QStandardPaths::findExecutable("chromium");
    ASSERT_FALSE(chromium.isEmpty()) << "chromium is in scripts/debian-packages.txt";
    const QString reference = folder_.filePath("chromium.png");
    QProcess process;
    process.start(chromium, {"--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars", "--window-size=1440,3600",
                             "--screenshot=" + reference, page.toString()});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QImage whole(reference);
    ASSERT_EQ(whole.size(), shot.image.size());
    EXPECT_LT(meanDifference(shot.image, whole), 1.5);
}

TEST_F(WebPageRendererTest, APageThatDrawsAllTheTimeIsTakenBandByBandAsScrolled) {
    // Each band waits for the frame that shows it: frames the page keeps drawing for its own
    // animation are no sign that the scroll has been drawn.
    const int stripes = 4 * 900 / 50;
    const auto result = render(fileRequest(writePage("spinning.html", stripedPage(stripes, true))));
    ASSERT_TRUE(std::holds_alternative<WebPage>(result)) << std::get<WebRenderError>(result).description().toStdString();
    EXPECT_EQ(std::get<WebPage>(result).image.size(), QSize(1440, 3600));
    expectStripes(std::get<WebPage>(result).image, stripes);
}

TEST_F(WebPageRendererTest, APageLoadsWithoutItsLocalImageAndFrames) {
    TestHttpServer local;
    local.route("/red.png", {.body = "not reached", .contentType = "image/png"});
    local.route("/frame.html", {.body = "<body style='background:red'></body>"});
    resolveToLoopback(0);
    const QByteArray port = QByteArray::number(local.port());
    const QUrl page = writePage("local.html",
                                "<!doctype html><html><body style='margin:0;background:#fff'>"
                                "<div style='width:100px;height:100px;background:#00f'></div>"
                                "<img src='http://127.0.0.1:" + port + "/red.png' width=200 height=200>"
                                "<img src='http://printer.test:" + port + "/red.png' width=200 height=200>"
                                "<iframe src='http://127.0.0.1:" + port + "/frame.html' width=300 height=200></iframe>"
                                "<iframe src='http://192.168.77.1/' width=300 height=200></iframe>"
                                "<iframe src='http://printer.test:" + port + "/frame.html' width=300 height=200></iframe>"
                                "</body></html>");
    const auto result = render(fileRequest(page));
    ASSERT_TRUE(std::holds_alternative<WebPage>(result)) << std::get<WebRenderError>(result).description().toStdString();
    EXPECT_EQ(local.connections(), 0);
    const QImage& image = std::get<WebPage>(result).image;
    int red = 0;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) {
            const QRgb p = image.pixel(x, y);
            red += qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
        }
    EXPECT_EQ(red, 0);
    EXPECT_EQ(image.pixelColor(50, 50), QColor("#0000ff")); // the page itself did render
}

TEST_F(WebPageRendererTest, LocalAddressesAndRedirectsToThemAreRefused) {
    TestHttpServer site, local;
    const QByteArray localPort = QByteArray::number(local.port());
    site.route("/to-address", {.status = "302 Found", .headers = "Location: http://127.0.0.1:" + localPort + "/\r\n"});
    site.route("/to-name", {.status = "302 Found", .headers = "Location: http://rebind.test:" + localPort + "/\r\n"});
    site.route("/", {.body = "<title>Public</title><p>public"});
    local.route("/", {.body = "<title>Local</title>secret"});
    resolveToLoopback(site.port());
    const QString sitePort = QString::number(site.port());
    const QString localText = QString::fromLatin1(localPort);
    const struct {
        QString url;
        WebRenderError error;
    } cases[] = {
        {"http://127.0.0.1:" + localText + "/", WebRenderError::of(WebRenderError::Kind::localAddress, "127.0.0.1")},
        {"http://rebind.test:" + localText + "/", WebRenderError::of(WebRenderError::Kind::localAddress, "rebind.test")},
        {"http://www.site.test:" + sitePort + "/to-address",
         WebRenderError::of(WebRenderError::Kind::redirectBlocked, "http://127.0.0.1:" + localText + "/")},
        {"http://www.site.test:" + sitePort + "/to-name",
         WebRenderError::of(WebRenderError::Kind::redirectBlocked, "http://rebind.test:" + localText + "/")},
        {"ftp://www.site.test/", WebRenderError::of(WebRenderError::Kind::redirectBlocked, "ftp://www.site.test/")},
    };
    for (const auto& c : cases) {
        const auto result = render(addressRequest(c.url));
        ASSERT_TRUE(std::holds_alternative<WebRenderError>(result)) << c.url.toStdString();
        EXPECT_EQ(std::get<WebRenderError>(result), c.error)
            << c.url.toStdString() << ": " << std::get<WebRenderError>(result).description().toStdString();
    }
    EXPECT_EQ(local.connections(), 0);
    // The public stand-in itself renders, so the refusals above are the policy's, not a failure.
    const auto page = render(addressRequest("http://www.site.test:" + sitePort + "/"));
    ASSERT_TRUE(std::holds_alternative<WebPage>(page)) << std::get<WebRenderError>(page).description().toStdString();
    EXPECT_EQ(std::get<WebPage>(page).title, "Public");
}

TEST_F(WebPageRendererTest, FailuresSayWhatHappenedAndNameTheAddress) {
    // A port where nothing listens any more.
    quint16 closedPort = 0;
    {
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
        closedPort = closed.serverPort();
    }
    TestHttpServer site;
    site.route("/", {.body = "<title>Public</title>"});
    resolveToLoopback(site.port());
    const QString closed = QString::number(closedPort);
    const struct {
        QString url;
        LocalAccess local;
        QString reason;
    } cases[] = {
        // A name without an address is no local address, before and after the user allows them.
        {"https://no-such-host.invalid/page", LocalAccess::refused, "the name no-such-host.invalid wasn't found. Check the address."},
        {"https://no-such-host.invalid/page", LocalAccess::allowed, "the name no-such-host.invalid wasn't found. Check the address."},
        {"http://127.0.0.1:" + closed + "/", LocalAccess::allowed, "the server at 127.0.0.1:" + closed + " refused the connection."},
        {"https://127.0.0.1:" + closed + "/", LocalAccess::allowed, "the server at 127.0.0.1:" + closed + " refused the connection."},
        {"http://127.0.0.1:1/", LocalAccess::allowed, "web pages can't be opened on port 1 (http://127.0.0.1:1/)."},
    };
    for (const auto& c : cases) {
        WebRenderRequest request = addressRequest(c.url);
        request.local = c.local;
        const auto result = render(request);
        ASSERT_TRUE(std::holds_alternative<WebRenderError>(result)) << c.url.toStdString();
        EXPECT_EQ(std::get<WebRenderError>(result), WebRenderError::of(WebRenderError::Kind::loadFailed, c.reason))
            << c.url.toStdString() << ": " << std::get<WebRenderError>(result).description().toStdString();
    }
}

TEST(LoadFailureText, EngineErrorsBecomeSentencesWithTheAddress) {
    using Trouble = FilteringProxy::Trouble;
    const QUrl address("https://shop.example.com:8443/cart");
    const struct {
        std::optional<Trouble> trouble;
        QWebEngineLoadingInfo::ErrorDomain domain;
        int code;
        QString reason;
    } cases[] = {
        {Trouble::notFound, QWebEngineLoadingInfo::ConnectionErrorDomain, -111, "the name shop.example.com wasn't found. Check the address."},
        {Trouble::timedOut, QWebEngineLoadingInfo::ConnectionErrorDomain, -324, "the server at shop.example.com:8443 didn't answer in time."},
        {Trouble::unreachable, QWebEngineLoadingInfo::ConnectionErrorDomain, -324, "couldn't connect to shop.example.com:8443."},
        {{}, QWebEngineLoadingInfo::DnsErrorDomain, -105, "the name shop.example.com wasn't found. Check the address."},
        {{}, QWebEngineLoadingInfo::ConnectionErrorDomain, -118, "the server at shop.example.com:8443 didn't answer in time."},
        {{}, QWebEngineLoadingInfo::ConnectionErrorDomain, -101, "couldn't connect to shop.example.com:8443."},
        {{}, QWebEngineLoadingInfo::CertificateErrorDomain, -202, "the security certificate of shop.example.com isn't valid."},
        {{}, QWebEngineLoadingInfo::ConnectionErrorDomain, -201, "the security certificate of shop.example.com isn't valid."},
        {{}, QWebEngineLoadingInfo::InternalErrorDomain, -3, "https://shop.example.com:8443/cart couldn't be opened (net::ERR_ABORTED)."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadFailureText::reason({.address = address, .trouble = c.trouble, .domain = c.domain, .code = c.code,
                                           .engineText = "net::ERR_ABORTED"}),
                  c.reason)
            << c.code;
}

TEST_F(WebPageRendererTest, StickyAndPinnedHeadersShowOnceAndAShrinkingPageEndsWithWhatWasDrawn) {
    // A red sticky header over five screens of white: it belongs at the top of the page only.
    const QUrl sticky = writePage("sticky.html", "<!doctype html><html><head><title>Sticky</title><style>body{margin:0}"
                                                 "header{position:sticky;top:0;height:60px;background:#f00}"
                                                 "main{height:4500px;background:#fff}</style></head>"
                                                 "<body><header></header><main></main></body></html>");
    const auto stuck = render(fileRequest(sticky));
    ASSERT_TRUE(std::holds_alternative<WebPage>(stuck)) << std::get<WebRenderError>(stuck).description().toStdString();
    const QImage& image = std::get<WebPage>(stuck).image;
    int redRows = 0;
    for (int y = 0; y < image.height(); ++y) redRows += image.pixelColor(700, y) == QColor("#ff0000");
    EXPECT_EQ(redRows, 60);
    EXPECT_EQ(image.pixelColor(700, 30), QColor("#ff0000"));

    // A header that the page pins to the window only once it has scrolled (its room kept, so the
    // page keeps its height): at the top of the page, and nowhere below.
    const QUrl pinned =
        writePage("pinned.html", "<!doctype html><html><head><title>Pinned</title><style>body{margin:0}"
                                 "#room{height:60px}header{height:60px;width:100%;background:#00f}"
                                 "header.pinned{position:fixed;top:0;left:0}"
                                 "main{height:4500px;background:#fff}</style>"
                                 "<script>addEventListener('scroll', function () {"
                                 "document.querySelector('header').className = scrollY > 0 ? 'pinned' : '';"
                                 "});</script></head>"
                                 "<body><div id=room><header></header></div><main></main></body></html>");
    const auto scrolled = render(fileRequest(pinned));
    ASSERT_TRUE(std::holds_alternative<WebPage>(scrolled))
        << std::get<WebRenderError>(scrolled).description().toStdString();
    const QImage& pinnedImage = std::get<WebPage>(scrolled).image;
    EXPECT_EQ(pinnedImage.height(), 4560);
    int blueRows = 0;
    for (int y = 0; y < pinnedImage.height(); ++y)
        blueRows += pinnedImage.pixelColor(700, y) == QColor("#0000ff");
    EXPECT_EQ(blueRows, 60);
    EXPECT_EQ(pinnedImage.pixelColor(700, 30), QColor("#0000ff"));

    // A page that folds a long section once it is scrolled: measured at the top 3,600 pixels
    // tall, it ends far sooner while the bands are taken.
    const QUrl folding = writePage("folding.html", "<!doctype html><html><head><style>body{margin:0}"
                                                   "#top{height:900px;background:#00f}#fold{height:2700px;background:#0f0}</style>"
                                                   "<script>addEventListener('scroll', function () {"
                                                   "document.getElementById('fold').style.height = scrollY > 0 ? '10px' : '2700px';"
                                                   "});</script></head><body><div id=top></div><div id=fold></div></body></html>");
    const auto folded = render(fileRequest(folding));
    ASSERT_TRUE(std::holds_alternative<WebPage>(folded)) << std::get<WebRenderError>(folded).description().toStdString();
    const WebPage& page = std::get<WebPage>(folded);
    EXPECT_GE(page.cssHeight, 900);
    EXPECT_LT(page.cssHeight, 3600);
    EXPECT_EQ(page.image.height(), page.cssHeight);
    EXPECT_EQ(page.image.pixelColor(700, 450), QColor("#0000ff"));
}

TEST_F(WebPageRendererTest, AnUntitledPageHasNoTitle) {
    TestHttpServer site;
    site.route("/empty", {.body = "<p>no title here</p>"});
    WebRenderRequest request = addressRequest("http://127.0.0.1:" + QString::number(site.port()) + "/empty");
    request.local = LocalAccess::allowed;
    request.options.fullPage = false;
    const auto result = render(request);
    ASSERT_TRUE(std::holds_alternative<WebPage>(result)) << std::get<WebRenderError>(result).description().toStdString();
    EXPECT_EQ(std::get<WebPage>(result).title, "");
    // Nor is its icon asked for: a shot shows none, and settling would wait for it.
    EXPECT_EQ(site.requests("/favicon.ico"), 0);
}

TEST_F(WebPageRendererTest, TheProxyServesOnlyTheRunningRenderAndForgetsItsLeave) {
    TestHttpServer local;
    local.route("/", {.body = "<title>Local</title>secret"});
    WebRenderRequest request = addressRequest("http://127.0.0.1:" + QString::number(local.port()) + "/");
    request.local = LocalAccess::allowed;
    request.options.fullPage = false;
    const auto page = render(request);
    ASSERT_TRUE(std::holds_alternative<WebPage>(page)) << std::get<WebRenderError>(page).description().toStdString();
    EXPECT_EQ(std::get<WebPage>(page).title, "Local");
    const int served = local.connections();

    // Another program of this computer, after the render, gets nothing through the proxy.
    QTcpSocket other;
    other.connectToHost(QHostAddress::LocalHost, runtime_->proxy().port());
    ASSERT_TRUE(waitFor([&] { return other.state() == QAbstractSocket::ConnectedState ||
                                     other.state() == QAbstractSocket::UnconnectedState; }));
    other.write("GET http://127.0.0.1:" + QByteArray::number(local.port()) + "/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray answer;
    EXPECT_TRUE(waitFor([&] {
        answer += other.readAll();
        return other.state() == QAbstractSocket::UnconnectedState;
    }));
    EXPECT_FALSE(answer.contains("secret"));
    EXPECT_EQ(local.connections(), served);
    EXPECT_TRUE(runtime_->proxy().credentials().password.isEmpty());
}

TEST_F(WebPageRendererTest, APageThatNeverFinishesEndsAtTheTimeOut) {
    TestHttpServer site;
    site.route("/", {.hang = true});
    resolveToLoopback(site.port());
    const auto result = render(addressRequest("http://slow.test:" + QString::number(site.port()) + "/", 2));
    ASSERT_TRUE(std::holds_alternative<WebRenderError>(result));
    EXPECT_EQ(std::get<WebRenderError>(result), WebRenderError::timedOut(2));
    EXPECT_EQ(std::get<WebRenderError>(result).description(), "The page didn't finish loading within 2 seconds.");
    // A budget under a second was given a second, and says so rather than "0 seconds".
    EXPECT_EQ(WebRenderError::timedOut(0.4).description(), WebRenderError::timedOut(1).description());
    EXPECT_EQ(WebRenderError::timedOut(2.9).description(), "The page didn't finish loading within 2 seconds.");
}

TEST_F(WebPageRendererTest, CancellingEndsTheRenderAndFreesTheEngine) {
    TestHttpServer site;
    site.route("/", {.hang = true});
    resolveToLoopback(site.port());
    EngineRenderer renderer(runtime_);
    std::optional<WebPageRenderer::Result> result;
    renderer.render(addressRequest("http://slow.test:" + QString::number(site.port()) + "/"), {},
                    [&](WebPageRenderer::Result r) { result = std::move(r); });
    ASSERT_TRUE(waitFor([&] { return site.requests("/") > 0; }));
    renderer.cancel();
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    EXPECT_EQ(std::get<WebRenderError>(*result), WebRenderError::of(WebRenderError::Kind::cancelled));
    // No view of the render is left behind, and the next render runs.
    for (QWidget* widget : QApplication::topLevelWidgets()) EXPECT_FALSE(widget->inherits("QWebEngineView"));
    WebRenderRequest next;
    next.source = WebRenderRequest::Source::html;
    next.html = "<title>Next</title>";
    next.options.fullPage = false;
    EXPECT_TRUE(std::holds_alternative<WebPage>(render(next)));
}

TEST_F(WebPageRendererTest, ATallPageIsCutAndKeptWithinThePixelBudget) {
    // 30,000 CSS pixels asked for at scale 3: cut at 20,000, and taken at scale 1 because
    // 1440 × 3 by 20,000 × 3 pixels is over the budget.
    const QUrl page = writePage("tall.html", "<!doctype html><body style='margin:0'>"
                                             "<div style='height:19990px;background:#0a0'></div>"
                                             "<div style='height:10010px;background:#a00'></div></body>");
    const auto result = render(fileRequest(page, 3));
    ASSERT_TRUE(std::holds_alternative<WebPage>(result)) << std::get<WebRenderError>(result).description().toStdString();
    const WebPage& shot = std::get<WebPage>(result);
    EXPECT_TRUE(shot.truncated);
    EXPECT_EQ(shot.cssHeight, 20000);
    EXPECT_EQ(shot.scale, 1);
    EXPECT_EQ(shot.image.size(), QSize(1440, 20000));
    EXPECT_EQ(shot.image.pixelColor(700, 19980), QColor("#00aa00"));
    EXPECT_EQ(shot.image.pixelColor(700, 19995), QColor("#aa0000"));
}

TEST_F(WebPageRendererTest, DarkPagesAndDialogsPopUpsAndViewportShots) {
    const QUrl page = writePage("dark.html",
                                "<!doctype html><html><head><style>body{margin:0;background:#fff;height:3000px}"
                                "@media (prefers-color-scheme: dark){body{background:#123456}}</style>"
                                "<script>window.open('about:blank'); alert('hi');"
                                "document.title = confirm('sure?') + '|' + prompt('name?', 'x');</script></head><body></body></html>");
    for (const bool dark : {false, true}) {
        WebRenderRequest request = fileRequest(page);
        request.options.dark = dark;
        request.options.fullPage = false;
        const auto result = render(request);
        ASSERT_TRUE(std::holds_alternative<WebPage>(result)) << std::get<WebRenderError>(result).description().toStdString();
        const WebPage& shot = std::get<WebPage>(result);
        // Dialogs are answered at once: confirm says no, prompt gives no text.
        EXPECT_EQ(shot.title, "false|null");
        // A viewport shot is one screen, never cut.
        EXPECT_EQ(shot.image.size(), QSize(1440, 900));
        EXPECT_FALSE(shot.truncated);
        EXPECT_EQ(shot.image.pixelColor(700, 450), dark ? QColor("#123456") : QColor("#ffffff")) << dark;
    }
}

TEST_F(WebPageRendererTest, HtmlTextRendersOneViewportAtTheRequestedScale) {
    WebRenderRequest request;
    request.source = WebRenderRequest::Source::html;
    request.html = "<title>Inline</title><body style='margin:0;background:#08f'></body>";
    request.options.fullPage = false;
    request.options.width = WebCaptureWidth::mobile();
    const auto result = render(request);
    ASSERT_TRUE(std::holds_alternative<WebPage>(result)) << std::get<WebRenderError>(result).description().toStdString();
    const WebPage& page = std::get<WebPage>(result);
    EXPECT_EQ(page.image.size(), QSize(390 * 2, 844 * 2));
    EXPECT_EQ(page.title, "Inline");
    EXPECT_EQ(page.image.pixelColor(100, 100), QColor("#0088ff"));
}

// A hostile title reaches the shot cleaned whole, whether the page writes it or sets it: the
// engine's own title has turned the ESC into a blank, which would leave "[31m" behind.
TEST_F(WebPageRendererTest, AHostileTitleReachesTheShotWithNothingOfItsEscapes) {
    const struct {
        const char* label;
        const char* html;
    } cases[] = {
        {"written", "<title>Esc\x1b[31mRed\x07" "Bell</title><body></body>"},
        {"set by the page", "<script>document.title = 'Esc\\x1b[31mRed\\x07Bell'</script><body></body>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        WebRenderRequest request;
        request.source = WebRenderRequest::Source::html;
        request.html = c.html;
        request.options.fullPage = false;
        const auto result = render(request);
        ASSERT_TRUE(std::holds_alternative<WebPage>(result)) << std::get<WebRenderError>(result).description().toStdString();
        EXPECT_EQ(WebCapturePolicy::shotTitle(std::get<WebPage>(result).title, QUrl("https://a.io"), QStringLiteral("now")), "EscRed Bell");
    }
}

} // namespace
} // namespace vistrel
