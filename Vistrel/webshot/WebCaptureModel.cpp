#include "Vistrel/webshot/WebCaptureModel.h"

#include "Vistrel/support/DateTimeText.h"

#include "Render/shotimaging/ShotImaging.h"
#include "Render/web/WebEngineModule.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/shots/WebCapturePolicy.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace vistrel {
namespace {

std::optional<bool> readBool(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const QString value = text->trimmed().toLower();
    if (value == u"1" || value == u"yes" || value == u"true") return true;
    if (value == u"0" || value == u"no" || value == u"false") return false;
    return std::nullopt;
}

struct Saved {
    std::optional<ShotPackage> package;
    QString failure;
};

} // namespace

QString WebCaptureModel::rawValue(Width width) {
    switch (width) {
    case Width::mobile: return QStringLiteral("mobile");
    case Width::tablet: return QStringLiteral("tablet");
    case Width::desktop: return QStringLiteral("desktop");
    case Width::custom: return QStringLiteral("custom");
    }
    return QStringLiteral("desktop");
}

QString WebCaptureModel::fixturePage() {
    return QStringLiteral(
        "<!doctype html><html><head><title>Vistrel web fixture</title>\n"
        "<style>html,body{margin:0;font:16px sans-serif} body{background:#f4f1ea} @media (prefers-color-scheme: "
        "dark){body{background:#14161c;color:#eee}}\n"
        "header{padding:24px;background:#d6a53a} section{height:1400px;padding:24px}</style></head>\n"
        "<body><header>Fixture</header><section>Web page shot fixture</section></body></html>");
}

WebCaptureModel::WebCaptureModel(Services services, QObject* parent) : QObject(parent), services_(std::move(services)) {
    if (!services_.makeRenderer) services_.makeRenderer = &WebEngineModule::makeRenderer;
    if (services_.shotsFolder.isEmpty()) services_.shotsFolder = ShotStore::folderURL();
    if (const auto& settings = services_.settings) {
        // A stored value that is no boolean leaves the whole page on.
        fullPage_ = readBool(settings->text(fullPageKey)).value_or(true);
        dark_ = readBool(settings->text(darkKey)).value_or(false);
        const QString width = settings->text(widthKey).value_or(QString());
        for (const Width choice : {Width::mobile, Width::tablet, Width::desktop, Width::custom})
            if (width == rawValue(choice)) width_ = choice;
        bool ok = false;
        const int custom = settings->text(customWidthKey).value_or(QString()).toInt(&ok);
        customWidth_ = std::clamp(ok ? custom : 1280, WebCaptureWidth::kMinCustom, WebCaptureWidth::kMaxCustom);
    }
}

WebCaptureModel::~WebCaptureModel() = default;

void WebCaptureModel::storeFlag(const QString& key, bool value) {
    if (services_.settings) services_.settings->setText(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void WebCaptureModel::setAddress(const QString& address) {
    if (address == address_) return;
    address_ = address;
    emit changed();
}

void WebCaptureModel::setFullPage(bool fullPage) {
    fullPage_ = fullPage;
    storeFlag(fullPageKey, fullPage);
    emit changed();
}

void WebCaptureModel::setDark(bool dark) {
    dark_ = dark;
    storeFlag(darkKey, dark);
    emit changed();
}

void WebCaptureModel::setWidth(Width width) {
    width_ = width;
    if (services_.settings) services_.settings->setText(widthKey, rawValue(width));
    emit changed();
}

void WebCaptureModel::setCustomWidth(int width) {
    customWidth_ = std::clamp(width, WebCaptureWidth::kMinCustom, WebCaptureWidth::kMaxCustom);
    if (services_.settings) services_.settings->setText(customWidthKey, QString::number(customWidth_));
    emit changed();
}

WebCaptureOptions WebCaptureModel::options() const {
    WebCaptureOptions options;
    options.dark = dark_;
    options.fullPage = fullPage_;
    options.timeout = kTimeoutSeconds;
    switch (width_) {
    case Width::mobile: options.width = WebCaptureWidth::mobile(); break;
    case Width::tablet: options.width = WebCaptureWidth::tablet(); break;
    case Width::desktop: options.width = WebCaptureWidth::desktop(); break;
    case Width::custom:
        // A custom width equal to a preset is that preset, with its viewport height.
        options.width = customWidth_ == 390    ? WebCaptureWidth::mobile()
                        : customWidth_ == 820  ? WebCaptureWidth::tablet()
                        : customWidth_ == 1440 ? WebCaptureWidth::desktop()
                                               : WebCaptureWidth::custom(customWidth_);
        break;
    }
    return options;
}

bool WebCaptureModel::canCapture() const {
    return !phase_ && !address_.trimmed().isEmpty();
}

void WebCaptureModel::capture() {
    if (phase_) return;
    error_.reset();
    const WebCaptureCheck check = WebCapturePolicy::check(address_);
    switch (check.verdict) {
    case WebCaptureCheck::Verdict::allowed: start(check.url, LocalAccess::refused); return;
    case WebCaptureCheck::Verdict::needsConfirmation:
        confirmingLocal_ = check.url;
        emit changed();
        return;
    case WebCaptureCheck::Verdict::refused: break;
    }
    switch (check.refusal.kind) {
    case WebCaptureRefusal::Kind::empty: error_ = tr("Enter a web address."); break;
    case WebCaptureRefusal::Kind::invalid: error_ = tr("That isn't a web address."); break;
    case WebCaptureRefusal::Kind::unsupportedScheme:
        error_ = tr("Only http and https pages can be captured (not %1:).").arg(check.refusal.scheme);
        break;
    }
    emit changed();
}

bool WebCaptureModel::isPageFile(const QString& path) {
    const QFileInfo file(path);
    const QString suffix = file.suffix().toLower();
    return file.isFile() && file.isReadable() && (suffix == u"html" || suffix == u"htm" || suffix == u"xhtml");
}

void WebCaptureModel::captureFile(const QString& path) {
    if (phase_) return;
    error_.reset();
    if (!isPageFile(path)) {
        error_ = tr("Only web pages (.html files) can be captured.");
        emit changed();
        return;
    }
    start(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), LocalAccess::refused, WebRenderRequest::Source::file);
}

void WebCaptureModel::confirmLocal() {
    if (!confirmingLocal_) return;
    const QUrl url = *confirmingLocal_;
    confirmingLocal_.reset();
    start(url, LocalAccess::allowed);
}

void WebCaptureModel::dismissLocal() {
    if (!confirmingLocal_) return;
    confirmingLocal_.reset();
    emit changed();
}

void WebCaptureModel::stop() {
    if (phase_ && renderer_) renderer_->cancel();
}

void WebCaptureModel::start(const QUrl& url, LocalAccess local, WebRenderRequest::Source source) {
    const WebCaptureOptions options = this->options(); // later changes leave this capture as it is
    phase_ = WebRenderPhase::loading;
    const quint64 capture = ++capture_;
    emit changed();
    QString whyNot;
    if (!renderer_) renderer_ = services_.makeRenderer(&whyNot);
    if (!renderer_) return failed(WebRenderError::of(WebRenderError::Kind::unavailable, whyNot), url);

    WebRenderRequest request;
    request.options = options;
    request.scale = kScale;
    if (services_.testing == Testing::uiTesting) {
        // The address was checked as usual; only the loading is replaced.
        request.source = WebRenderRequest::Source::html;
        request.html = fixturePage();
        request.local = LocalAccess::allowed;
    } else {
        request.source = source;
        request.url = url;
        request.local = local;
    }
    QPointer<WebCaptureModel> self(this);
    renderer_->render(
        request,
        [self, capture](WebRenderPhase phase) {
            if (!self || capture != self->capture_ || !self->phase_) return;
            self->phase_ = phase;
            emit self->changed();
        },
        [self, capture, url, options](WebPageRenderer::Result result) {
            if (!self || capture != self->capture_) return; // the sheet has gone: nothing is saved
            self->rendered(url, options, std::move(result));
        });
}

void WebCaptureModel::failed(const WebRenderError& error, const QUrl& url) {
    phase_.reset();
    using Kind = WebRenderError::Kind;
    switch (error.kind) {
    case Kind::cancelled: break;
    case Kind::localAddress: confirmingLocal_ = url; break;
    case Kind::timedOut:
    case Kind::loadFailed:
    case Kind::snapshotFailed: error_ = error.description(); break;
    case Kind::redirectBlocked:
        error_ = tr("The page redirected to %1, which is on your local network. Nothing was captured.").arg(error.detail);
        break;
    case Kind::unavailable: error_ = tr("The page couldn't be captured: %1").arg(error.detail); break;
    }
    emit changed();
}

void WebCaptureModel::rendered(const QUrl& url, const WebCaptureOptions& options, WebPageRenderer::Result result) {
    if (const auto* error = std::get_if<WebRenderError>(&result)) return failed(*error, url);
    WebPage page = std::get<WebPage>(std::move(result));
    const QString scheme = page.url.scheme().toLower();
    const QUrl address = (scheme == u"http" || scheme == u"https") ? page.url : url;
    Shot shot;
    shot.created = QDateTime::currentDateTime();
    shot.title = WebCapturePolicy::shotTitle(page.title, address, shotTime(shot.created));
    shot.capture = ShotCapture::web(address.toString(), options, page.image.width(), page.image.height(), page.scale);
    const bool truncated = page.truncated;

    // Encoding a tall page and writing it take a while: off the main thread. What follows runs
    // even when the sheet has closed meanwhile, so that a rendered page is never lost.
    auto* watcher = new QFutureWatcher<Saved>(this);
    const Services services = services_;
    QPointer<WebCaptureModel> self(this);
    connect(watcher, &QFutureWatcher<Saved>::finished, watcher, [watcher, self, services, truncated] {
        const Saved saved = watcher->result();
        watcher->deleteLater();
        if (saved.package) {
            if (truncated && services.notice) services.notice(tr("The page is taller than 20,000 pixels, so the shot stops there."));
            if (services.shotTaken) services.shotTaken(*saved.package);
            if (services.openShot) services.openShot(saved.package->url);
        }
        if (self) self->saved(saved.package, saved.failure);
    });
    watcher->setFuture(QtConcurrent::run([image = std::move(page.image), shot, folder = services_.shotsFolder]() -> Saved {
        // Every shot's own encoding: fast, on several threads, marked with the page's scale.
        const std::optional<QByteArray> png = ShotImaging::encode(image, ShotImaging::Format::png, shot.capture.scale);
        if (!png) return {std::nullopt, {}};
        try {
            return {ShotStore::create(*png, shot, folder), {}};
        } catch (const std::exception& error) {
            return {std::nullopt, describe(error)};
        }
    }));
}

void WebCaptureModel::saved(const std::optional<ShotPackage>& package, const QString& failure) {
    phase_.reset();
    if (package) {
        emit changed();
        close();
        return;
    }
    error_ = failure.isEmpty() ? tr("The shot couldn't be saved.") : failure;
    emit changed();
}

} // namespace vistrel
