// vistrel shot --url URL [--out FILE.png] ...: a web page, or a local HTML file, rendered
// headless into one tall picture, saved as a shot (or written as a PNG file).

#include "CommandLine.h"
#include "Commands.h"
#include "ShotOptions.h"

#include "Vistrel/support/DateTimeText.h"

#include "Render/shotimaging/ShotImaging.h"
#include "Render/web/WebEngineModule.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/shots/WebCapturePolicy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QTextStream>

#include <cmath>

namespace vistrel::cli {
namespace {

WebCaptureWidth widthOption(const QString& text) {
    if (text == u"mobile") return WebCaptureWidth::mobile();
    if (text == u"tablet") return WebCaptureWidth::tablet();
    if (text == u"desktop") return WebCaptureWidth::desktop();
    bool ok = false;
    const int pixels = text.toInt(&ok);
    if (!ok || pixels < WebCaptureWidth::kMinCustom || pixels > WebCaptureWidth::kMaxCustom)
        throw CommandError(
            QCoreApplication::translate("CommandLine",
                                        "--width must be mobile, tablet, desktop or 320 to 3840 pixels."),
            CommandError::usageExitCode);
    return pixels == 390 ? WebCaptureWidth::mobile()
           : pixels == 820 ? WebCaptureWidth::tablet()
           : pixels == 1440 ? WebCaptureWidth::desktop()
                            : WebCaptureWidth::custom(pixels);
}

// The page to render: a local file the user named (a path or a file: address), else a web
// address checked like one typed into the sheet.
WebRenderRequest requestFor(const QString& typed, LocalAccess local) {
    WebRenderRequest request;
    request.local = local;
    const QUrl asUrl(typed);
    const QString path = asUrl.isLocalFile() ? asUrl.toLocalFile() : typed;
    if (QFileInfo(path).isFile()) {
        request.source = WebRenderRequest::Source::file;
        request.url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
        return request;
    }
    const WebCaptureCheck check = WebCapturePolicy::check(typed);
    switch (check.verdict) {
    case WebCaptureCheck::Verdict::allowed: break;
    case WebCaptureCheck::Verdict::needsConfirmation:
        if (local == LocalAccess::refused)
            throw CommandError(
                QCoreApplication::translate(
                    "CommandLine",
                    "%1 is on this computer or your local network; add --allow-local to capture it.")
                    .arg(check.url.host()));
        break;
    case WebCaptureCheck::Verdict::refused:
        if (check.refusal.kind == WebCaptureRefusal::Kind::unsupportedScheme)
            throw CommandError(QCoreApplication::translate(
                                   "CommandLine", "Only http and https pages can be captured (not %1:).")
                                   .arg(check.refusal.scheme),
                               CommandError::usageExitCode);
        throw CommandError(
            QCoreApplication::translate("CommandLine", "That isn't a web address or a file: %1").arg(typed),
            CommandError::usageExitCode);
    }
    request.url = check.url;
    return request;
}

} // namespace

int shotFromURL(const QStringList& arguments) {
    QCommandLineParser parser;
    const WebShotOptions options;
    const auto& [url, out, width, dark, viewport, scale, timeout, allowLocal] = options;
    parser.addOptions(options.all());
    parseArguments(parser, QStringLiteral("shot"), arguments, 0);
    if (parser.value(url).isEmpty())
        throw CommandError(
            QCoreApplication::translate("CommandLine", "--url names the web page or HTML file to capture."),
            CommandError::usageExitCode);
    bool ok = false;
    const double seconds = parser.value(timeout).toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds <= 0 || seconds > 600)
        throw CommandError(
            QCoreApplication::translate("CommandLine", "--timeout must be between 0 and 600 seconds."),
            CommandError::usageExitCode);
    const double pixelsPerPoint = parser.value(scale).toDouble(&ok);
    if (!ok || !(pixelsPerPoint >= 1 && pixelsPerPoint <= 3))
        throw CommandError(QCoreApplication::translate("CommandLine", "--scale must be between 1 and 3."),
                           CommandError::usageExitCode);

    WebRenderRequest request =
        requestFor(parser.value(url), parser.isSet(allowLocal) ? LocalAccess::allowed : LocalAccess::refused);
    request.options.width = widthOption(parser.value(width));
    request.options.dark = parser.isSet(dark);
    request.options.fullPage = !parser.isSet(viewport);
    request.options.timeout = seconds;
    request.scale = pixelsPerPoint;

    QString whyNot;
    const auto renderer = WebEngineModule::makeRenderer(&whyNot);
    if (!renderer) throw CommandError(WebRenderError::of(WebRenderError::Kind::unavailable, whyNot).description());
    std::optional<WebPageRenderer::Result> result;
    QEventLoop loop;
    renderer->render(request, {}, [&](WebPageRenderer::Result answer) {
        result = std::move(answer);
        loop.quit();
    });
    loop.exec();
    if (const auto* error = std::get_if<WebRenderError>(&*result)) throw CommandError(error->description());
    const WebPage& page = std::get<WebPage>(*result);

    // The shot's own encoding: fast, on several threads, marked with the page's scale.
    const std::optional<QByteArray> encoded = ShotImaging::encode(page.image, ShotImaging::Format::png, page.scale);
    if (!encoded)
        throw CommandError(QCoreApplication::translate("CommandLine", "The page could not be encoded."));
    const QByteArray& png = *encoded;
    QTextStream err(stderr);
    if (page.truncated) err << "The page is taller than 20,000 pixels, so the shot stops there.\n";
    if (parser.isSet(out)) {
        writeOutput(parser.value(out), png);
        return 0;
    }
    const QString scheme = page.url.scheme().toLower();
    const QUrl address = (scheme == u"http" || scheme == u"https") ? page.url : request.url;
    Shot shot;
    shot.created = QDateTime::currentDateTime();
    shot.title = WebCapturePolicy::shotTitle(page.title, address, shotTime(shot.created));
    shot.capture = ShotCapture::web(address.toString(), request.options, page.image.width(), page.image.height(), page.scale);
    const ShotPackage package = ShotStore::create(png, shot, ShotStore::folderURL());
    QTextStream(stdout) << package.url << '\n';
    return 0;
}

} // namespace vistrel::cli
