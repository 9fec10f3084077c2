#include "Render/web/engine/EngineRenderer.h"

#include "Render/web/engine/CapturePage.h"
#include "Render/web/engine/EngineRuntime.h"
#include "Render/web/engine/LoadFailureText.h"
#include "Render/web/engine/RequestGuard.h"
#include "Render/web/engine/ViewFrames.h"
#include "VistrelCore/shots/WebCapturePolicy.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHttpRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

// Settling keeps this much of the time budget for the capture; so does the scroll pass.
constexpr qint64 kReserveMs = 3000;
constexpr qint64 kShortestSettleMs = 300;
constexpr int kPollMs = 100;
constexpr qint64 kQuietMs = 500;
constexpr int kScrollPauseMs = 140;
// After the layout wait the engine may still have to hand a frame to the view: no frame for this
// long means none is on its way, and a page that keeps drawing is given this long.
constexpr int kPaintMs = 120;
// A change this render made always brings a frame; this is how long one may take at worst.
constexpr int kChangeFrameMs = 1000;
// Two frames' time: a page that has drawn no frame for this long is still, and once a change's
// frame has come, a still page draws no other within it.
constexpr int kChangeQuietMs = 34;
constexpr int kFramePollMs = 4;
// The layout wait's answer is looked for this often, this many times at most.
constexpr int kLayoutPollMs = 8;
constexpr int kLayoutPolls = 24;

int roundHalfAway(double value) { return int(std::lround(value)); }

} // namespace

EngineRenderer::EngineRenderer(EngineRuntime* runtime, QString unavailableReason)
    : runtime_(runtime), unavailableReason_(std::move(unavailableReason)) {
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, [this] {
        // Only the navigation wait is ended by the timer; later steps meet the deadline at
        // their next check.
        if (navigating_) fail(WebRenderError::timedOut(request_.options.timeout));
    });
}

EngineRenderer::~EngineRenderer() {
    ++run_;
    tearDown();
}

void EngineRenderer::render(const WebRenderRequest& request, Progress progress, Done done) {
    const auto refuse = [this](WebRenderError error, Done done) {
        QTimer::singleShot(0, this, [error, done] {
            if (done) done(error);
        });
    };
    if (!runtime_) return refuse(WebRenderError::of(WebRenderError::Kind::unavailable, unavailableReason_), done);
    if (running_ || !runtime_->claim())
        return refuse(WebRenderError::of(WebRenderError::Kind::unavailable, tr("another page is being rendered")), done);
    claimed_ = true;
    const quint64 run = ++run_;
    request_ = request;
    progress_ = std::move(progress);
    done_ = std::move(done);
    failure_.reset();
    running_ = true;

    requestedScale_ = std::isfinite(request.scale) ? std::clamp(request.scale, 1.0, 3.0) : 2.0;
    cssWidth_ = request.options.width.cssWidth();
    viewportHeight_ = request.options.width.viewportHeight();
    scrollY_ = -1;
    deadline_ = QDeadlineTimer(qint64(std::max(request.options.timeout, 1.0) * 1000));
    runtime_->proxy().beginRender(request.local);

    if (request.source != WebRenderRequest::Source::address) return startEngine();
    const QString scheme = request.url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return fail(WebRenderError::of(WebRenderError::Kind::redirectBlocked, request.url.toString()));
    const QString host = request.url.host();
    if (request.local == LocalAccess::allowed || host.isEmpty()) return startEngine();
    if (WebCapturePolicy::isLocal(host)) return fail(WebRenderError::of(WebRenderError::Kind::localAddress, host));
    // The proxy's own look-up, so the address checked here is the one the page connects to.
    QPointer<EngineRenderer> self(this);
    runtime_->proxy().resolve(host, quint16(request.url.port(scheme == u"https" ? 443 : 80)),
                              [self, run, host](std::optional<QHostAddress> address) {
                                  if (!self || run != self->run_ || !self->running_) return;
                                  using Trouble = FilteringProxy::Trouble;
                                  const auto trouble = self->runtime_->proxy().trouble(host);
                                  if (!address && trouble == Trouble::local)
                                      return self->fail(WebRenderError::of(WebRenderError::Kind::localAddress, host));
                                  if (!address && trouble == Trouble::notFound)
                                      return self->fail(WebRenderError::of(WebRenderError::Kind::loadFailed,
                                                                           LoadFailureText::notFound(host)));
                                  self->startEngine();
                              });
}

void EngineRenderer::cancel() {
    if (!running_) return;
    if (page_) page_->triggerAction(QWebEnginePage::Stop);
    end(WebRenderError::of(WebRenderError::Kind::cancelled));
}

void EngineRenderer::startEngine() {
    if (!alive()) return;
    const NavigationPolicy policy(request_);
    profile_ = new QWebEngineProfile(this); // no storage name: off the record
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    guard_ = new RequestGuard(policy, profile_);
    profile_->setUrlRequestInterceptor(guard_);
    const quint64 run = run_;
    connect(profile_, &QWebEngineProfile::downloadRequested, this, [this, run](QWebEngineDownloadRequest* download) {
        download->cancel();
        if (run == run_ && navigating_)
            fail(WebRenderError::of(WebRenderError::Kind::loadFailed, tr("the address is a file to download, not a web page.")));
    });
    if (request_.options.dark) {
        QWebEngineScript dark;
        dark.setSourceCode(PageScripts::preferDark());
        dark.setInjectionPoint(QWebEngineScript::DocumentReady);
        dark.setWorldId(QWebEngineScript::MainWorld);
        dark.setRunsOnSubFrames(false);
        profile_->scripts()->insert(dark);
    }

    page_ = new CapturePage(profile_, policy);
    page_->onBlocked = [this, run](const QUrl& url) {
        if (run == run_) fail(WebRenderError::of(WebRenderError::Kind::redirectBlocked, url.toString()));
    };
    // The proxy serves only this render: it asks for the render's credentials, given here.
    connect(page_, &QWebEnginePage::proxyAuthenticationRequired, this,
            [this](const QUrl&, QAuthenticator* authenticator, const QString& proxyHost) {
                if (proxyHost != u"127.0.0.1" || !running_) return;
                const FilteringProxy::Credentials& credentials = runtime_->proxy().credentials();
                authenticator->setUser(credentials.user);
                authenticator->setPassword(credentials.password);
            });
    page_->setBackgroundColor(request_.options.dark ? Qt::black : Qt::white);
    QWebEngineSettings* settings = page_->settings();
    settings->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, true);
    settings->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, request_.source == WebRenderRequest::Source::file);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    // A shot shows no icon: the page's icon would be one more request after the page has loaded,
    // which settling would then wait out.
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    connect(page_, &QWebEnginePage::loadingChanged, this, &EngineRenderer::loadingChanged);
    connect(page_, &QWebEnginePage::renderProcessTerminated, this, [this, run] {
        if (run == run_)
            fail(WebRenderError::of(WebRenderError::Kind::loadFailed, tr("the page stopped responding (its web process ended).")));
    });

    view_ = new QWebEngineView;
    view_->setPage(page_);
    frames_ = new ViewFrames(view_, this);
    // Laid out and drawn, never mapped: nothing of the render reaches the screen.
    view_->setAttribute(Qt::WA_DontShowOnScreen);
    view_->setAttribute(Qt::WA_ShowWithoutActivating);
    applyScale(requestedScale_);
    view_->show();
    loadPage();
}

void EngineRenderer::applyScale(double scale) {
    scale_ = scale;
    // The view is the viewport's CSS size times the scale in device pixels; the zoom keeps the
    // page's CSS width at the viewport's.
    const double deviceRatio = std::max(1.0, view_->devicePixelRatioF());
    page_->setZoomFactor(scale / deviceRatio);
    view_->resize(int(std::ceil(cssWidth_ * scale / deviceRatio)), int(std::ceil(viewportHeight_ * scale / deviceRatio)));
}

void EngineRenderer::loadPage() {
    report(WebRenderPhase::loading);
    navigating_ = true;
    timeout_.start(int(std::max<qint64>(0, deadline_.remainingTime())));
    switch (request_.source) {
    case WebRenderRequest::Source::address: {
        QWebEngineHttpRequest http(request_.url);
        http.setHeader("Cache-Control", "no-cache");
        page_->load(http);
        break;
    }
    case WebRenderRequest::Source::html: page_->setHtml(request_.html, request_.url); break;
    case WebRenderRequest::Source::file: page_->load(request_.url); break;
    }
}

void EngineRenderer::loadingChanged(const QWebEngineLoadingInfo& info) {
    if (!running_ || !navigating_) return;
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus: return;
    case QWebEngineLoadingInfo::LoadStoppedStatus: return; // a stop that this render made
    case QWebEngineLoadingInfo::LoadSucceededStatus: return navigationEnded();
    case QWebEngineLoadingInfo::LoadFailedStatus: break;
    }
    // A main-frame address the guard or the proxy refused (a redirect to a local address, or a
    // name that resolves to one) is named as such; any other failure in a plain sentence.
    const QUrl last = guard_ && !guard_->lastMainFrame().isEmpty() ? guard_->lastMainFrame() : info.url();
    const auto trouble = last.host().isEmpty() ? std::nullopt : runtime_->proxy().trouble(last.host());
    QUrl refused = guard_ ? guard_->refusedMainFrame() : QUrl();
    if (refused.isEmpty() && trouble == FilteringProxy::Trouble::local) refused = last;
    if (!refused.isEmpty()) return fail(WebRenderError::of(WebRenderError::Kind::redirectBlocked, refused.toString()));
    const LoadFailureText::Facts facts{.address = last,
                                       .trouble = trouble,
                                       .domain = info.errorDomain(),
                                       .code = info.errorCode(),
                                       .engineText = info.errorString()};
    fail(WebRenderError::of(WebRenderError::Kind::loadFailed, LoadFailureText::reason(facts)));
}

void EngineRenderer::navigationEnded() {
    navigating_ = false;
    timeout_.stop();
    if (!alive()) return;
    frames_->watch();
    // The zoom is set again for the document that loaded.
    applyScale(scale_);
    report(WebRenderPhase::settling);
    settle(8, [this] {
        if (alive()) capture();
    });
}

void EngineRenderer::settle(double maxWaitSeconds, Step next) {
    const qint64 spare = deadline_.remainingTime() - kReserveMs;
    const qint64 maxWait = qint64(maxWaitSeconds * 1000);
    const qint64 window = spare > kShortestSettleMs ? std::min(maxWait, spare) : std::min(maxWait, kShortestSettleMs);
    const qint64 now = QDeadlineTimer::current().deadline();
    settlePoll(now + window, now, -1, std::move(next));
}

void EngineRenderer::settlePoll(qint64 endMs, qint64 lastChangeMs, int lastResources, Step next) {
    const qint64 now = QDeadlineTimer::current().deadline();
    if (now >= endMs || !running_ || failure_) return next();
    probe([this, endMs, lastChangeMs, lastResources, next](std::optional<PageScripts::Readiness> state) mutable {
        const qint64 now = QDeadlineTimer::current().deadline();
        int resources = lastResources;
        int pause = kPollMs;
        if (state) {
            if (state->resources != lastResources) lastChangeMs = now;
            const bool ready = state->ready == u"complete" && state->pending == 0 && state->fonts;
            if (ready && now - lastChangeMs >= kQuietMs) return next();
            resources = state->resources;
            // The next look comes no later than the moment a page that stays as it is counts as settled.
            if (ready) pause = int(std::clamp<qint64>(kQuietMs - (now - lastChangeMs), 1, kPollMs));
        }
        later(pause, [this, endMs, lastChangeMs, resources, next] { settlePoll(endMs, lastChangeMs, resources, next); });
    });
}

void EngineRenderer::capture() {
    if (!request_.options.fullPage) {
        // The one band scrolls to the top and waits for the page to draw.
        probe([this](std::optional<PageScripts::Readiness> state) {
            if (state) title_ = state->title;
            takeBands(viewportHeight_, false, title_);
        });
        return;
    }
    report(WebRenderPhase::scrolling);
    probe([this](std::optional<PageScripts::Readiness> state) {
        const int pageHeight = state ? int(std::min<double>(state->height, kMaxCssHeight * 2.0)) : viewportHeight_;
        if (!state) return scrollPass(kMaxCssHeight, pageHeight); // no report: no scroll pass
        scrollPass(viewportHeight_, pageHeight);
    });
}

void EngineRenderer::scrollPass(int position, int pageHeight) {
    if (!alive()) return;
    if (position < std::min(pageHeight, kMaxCssHeight) && deadline_.remainingTime() > kReserveMs) {
        scrollTo(position, [this, position, pageHeight](double, Drawn, quint64) {
            later(kScrollPauseMs, [this, position, pageHeight] {
                probe([this, position, pageHeight](std::optional<PageScripts::Readiness> state) {
                    const int taller = state ? std::max(pageHeight, int(std::min<double>(state->height, kMaxCssHeight * 2.0))) : pageHeight;
                    scrollPass(position + viewportHeight_, taller);
                });
            });
        });
        return;
    }
    scrollTo(0, [this](double, Drawn, quint64) {
        if (!alive()) return;
        settle(3, [this] {
            if (!alive()) return;
            if (request_.options.dark) script(PageScripts::preferDark(), [](const QVariant&) {});
            // The measure's own script lays the frozen page out; the bands wait for it to draw.
            script(PageScripts::freeze(), [this](const QVariant&) { measure(); });
        });
    });
}

void EngineRenderer::measure() {
    probe([this](std::optional<PageScripts::Readiness> state) {
        const QString title = state && !state->title.isEmpty() ? state->title : QString();
        const double measured = state ? std::ceil(state->height) : viewportHeight_;
        const int full = int(std::max<double>(measured, viewportHeight_));
        takeBands(std::min(full, kMaxCssHeight), measured > kMaxCssHeight, title);
    });
}

void EngineRenderer::takeBands(int height, bool truncated, const QString& title) {
    if (!alive()) return;
    height_ = height;
    truncated_ = truncated;
    title_ = title;
    if (title_.isEmpty()) {
        // The engine names an untitled page after its address, written with or without its
        // scheme ("127.0.0.1:8080/empty"); that is no title.
        const QString engineTitle = page_->title();
        const QUrl url = page_->url();
        const QString withoutScheme = url.toString(QUrl::RemoveScheme).remove(QRegularExpression(QStringLiteral("^//")));
        if (engineTitle != url.toString() && engineTitle != withoutScheme && !engineTitle.startsWith(u"data:") &&
            !engineTitle.startsWith(u"about:"))
            title_ = engineTitle;
    }
    report(WebRenderPhase::snapshotting);
    double scale = requestedScale_;
    if (double(height) * (cssWidth_ * scale) * scale > double(kPixelBudget)) scale = 1;
    const int pixelWidth = roundHalfAway(cssWidth_ * scale);
    const int pixelHeight = roundHalfAway(height * scale);
    // Opaque, like every page on its white or black ground: the picture is encoded without an
    // alpha channel to look through or strip.
    canvas_ = QImage(pixelWidth, pixelHeight, QImage::Format_RGB32);
    if (canvas_.isNull())
        return fail(WebRenderError::of(WebRenderError::Kind::snapshotFailed,
                                       tr("out of memory for a %1 × %2 image").arg(pixelWidth).arg(pixelHeight)));
    canvas_.fill(request_.options.dark ? Qt::black : Qt::white);
    if (scale != scale_) {
        // The view redraws its old frame at its new size before the page's new frame comes, so
        // no frame tells when it shows the page: the long pause does.
        applyScale(scale);
        return afterLayout([this] { band(0); }, Drawn::afterPause);
    }
    band(0);
}

void EngineRenderer::band(int top) {
    if (!alive()) return;
    if (top >= height_) return finishPage();
    scrollTo(top, [this, top](double scrolled, Drawn drawn, quint64 framesBefore) {
        afterLayout([this, top, scrolled] {
            if (!alive()) return;
            // A header fixed to the window belongs at the top of the page, not on every band; one
            // may turn fixed only once the page has scrolled, so each scroll is checked.
            if (top == 0) return grabBand(top, scrolled);
            hideFixed([this, top, scrolled] { grabBand(top, scrolled); });
        }, drawn, framesBefore);
    });
}

void EngineRenderer::hideFixed(Step next) {
    const quint64 before = frames_->count();
    const bool still = QDeadlineTimer::current().deadline() - frames_->lastMs() >= kChangeQuietMs;
    script(PageScripts::hideFixed(), [this, before, still, next](const QVariant& hidden) {
        if (hidden.toInt() <= 0) return next();
        // The view shows the page without them before the band is taken.
        afterLayout(next, still ? Drawn::stillChange : Drawn::change, before);
    });
}

void EngineRenderer::grabBand(int top, double scrolled) {
    if (!alive()) return;
    const QImage grabbed = view_->grab().toImage();
    if (grabbed.isNull() || grabbed.width() <= 0)
        return fail(WebRenderError::of(WebRenderError::Kind::snapshotFailed, tr("no bitmap")));
    // The rows of this band, from where the page really scrolled to (the last band's
    // scroll stops at the page's end, so it starts part-way down the view).
    const double grabScale = double(grabbed.width()) / cssWidth_;
    const int scrolledTop = std::clamp(int(std::lround(scrolled)), 0, top);
    const int rows = std::min(viewportHeight_ - (top - scrolledTop), height_ - top);
    // The page got shorter while it was taken (a header that turns fixed once scrolled, a
    // section that folds): it ends where it now ends, with what was drawn so far.
    if (rows <= 0) return finishAt(top);
    const QRect from(0, roundHalfAway((top - scrolledTop) * grabScale), grabbed.width(),
                     roundHalfAway(rows * grabScale));
    const QRect to(0, roundHalfAway(top * scale_), canvas_.width(), roundHalfAway(rows * scale_));
    {
        QPainter painter(&canvas_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(to, grabbed, from);
    }
    band(top + rows);
}

void EngineRenderer::finishAt(int cssHeight) {
    if (cssHeight <= 0) return fail(WebRenderError::of(WebRenderError::Kind::snapshotFailed, tr("no bitmap")));
    canvas_ = canvas_.copy(0, 0, canvas_.width(), std::min(canvas_.height(), roundHalfAway(cssHeight * scale_)));
    height_ = cssHeight;
    truncated_ = false;
    finishPage();
}

void EngineRenderer::finishPage() {
    WebPage page;
    page.image = std::move(canvas_);
    page.title = title_;
    page.url = page_->url();
    page.scale = scale_;
    page.cssWidth = cssWidth_;
    page.cssHeight = height_;
    page.truncated = truncated_;
    end(std::move(page));
}

void EngineRenderer::fail(const WebRenderError& error) {
    if (!running_) return;
    if (!failure_) failure_ = error;
    // The first failure ends the render: the navigation wait at once, any later step here.
    end(*failure_);
}

bool EngineRenderer::alive() {
    if (!running_) return false;
    if (failure_) {
        end(*failure_);
        return false;
    }
    if (deadline_.hasExpired()) {
        fail(WebRenderError::timedOut(request_.options.timeout));
        return false;
    }
    return true;
}

void EngineRenderer::end(Result result) {
    if (!running_) return;
    running_ = false;
    navigating_ = false;
    timeout_.stop();
    if (page_) page_->triggerAction(QWebEnginePage::Stop);
    const quint64 run = ++run_; // every pending answer of this render is dropped from here on
    // The render often ends inside one of the page's own calls (a navigation it asks about, a
    // load it reports): the page goes on the next turn of the event loop, then the caller hears.
    QTimer::singleShot(0, this, [this, run, result = std::move(result)] {
        if (run != run_) return;
        tearDown();
        if (done_) done_(result);
    });
}

void EngineRenderer::tearDown() {
    timeout_.stop();
    // The proxy forgets the render's leave and credentials as the render ends.
    if (claimed_) {
        runtime_->proxy().endRender();
        runtime_->release();
    }
    claimed_ = false;
    canvas_ = QImage();
    if (page_) page_->triggerAction(QWebEnginePage::Stop);
    // The view and its page go before their profile, which the engine requires.
    delete frames_;
    frames_ = nullptr;
    delete view_;
    view_ = nullptr;
    delete page_;
    page_ = nullptr;
    guard_ = nullptr;
    // At once rather than later: a profile still alive when the application ends outlives the
    // engine it belongs to.
    delete profile_;
    profile_ = nullptr;
}

void EngineRenderer::report(WebRenderPhase phase) {
    if (progress_) progress_(phase);
}

void EngineRenderer::script(const QString& source, std::function<void(const QVariant&)> answer) {
    if (!running_ || !page_) return;
    const quint64 run = run_;
    QPointer<EngineRenderer> self(this);
    page_->runJavaScript(source, QWebEngineScript::ApplicationWorld, [self, run, answer](const QVariant& result) {
        if (self && run == self->run_ && self->running_) answer(result);
    });
}

void EngineRenderer::probe(std::function<void(std::optional<PageScripts::Readiness>)> answer) {
    script(PageScripts::probe(), [answer](const QVariant& result) { answer(PageScripts::readiness(result)); });
}

void EngineRenderer::later(int ms, Step next) {
    const quint64 run = run_;
    QTimer::singleShot(ms, this, [this, run, next] {
        if (run == run_ && running_) next();
    });
}

void EngineRenderer::scrollTo(int y, std::function<void(double, Drawn, quint64)> next) {
    const quint64 before = frames_->count();
    const bool still = QDeadlineTimer::current().deadline() - frames_->lastMs() >= kChangeQuietMs;
    script(PageScripts::scrollTo(y), [this, before, still, next](const QVariant& answer) {
        const double scrolled = answer.toDouble();
        // A scroll that moved the page brings a frame; one that did not (or that followed none
        // of ours) leaves the view as quiet as the page.
        const bool moved = scrollY_ >= 0 && scrolled != scrollY_;
        scrollY_ = scrolled;
        next(scrolled, !moved ? Drawn::quiet : still ? Drawn::stillChange : Drawn::change, before);
    });
}

void EngineRenderer::afterLayout(Step next, Drawn drawn, quint64 framesBefore, int polls) {
    if (polls == 0)
        return script(PageScripts::waitForLayout(), [this, next, drawn, framesBefore](const QVariant&) {
            later(kLayoutPollMs, [this, next, drawn, framesBefore] { afterLayout(next, drawn, framesBefore, 1); });
        });
    script(PageScripts::layoutDone(), [this, next, drawn, framesBefore, polls](const QVariant& done) {
        if (!done.toBool() && polls < kLayoutPolls)
            return later(kLayoutPollMs, [this, next, drawn, framesBefore, polls] { afterLayout(next, drawn, framesBefore, polls + 1); });
        // Without frames to follow, the pause long enough for any hand-over.
        if (drawn == Drawn::afterPause || !frames_->watch()) return later(kPaintMs, next);
        awaitFrame(next, drawn, framesBefore, QDeadlineTimer::current().deadline());
    });
}

void EngineRenderer::awaitFrame(Step next, Drawn drawn, quint64 framesBefore, qint64 laidOutMs) {
    const qint64 now = QDeadlineTimer::current().deadline();
    const quint64 frames = frames_->count() - framesBefore;
    const qint64 quiet = now - frames_->lastMs();
    // After a change of ours on a still page, any frame since shows it. On a page that was
    // drawing, the change's one frame once no other follows (a page that keeps drawing, say a
    // spinner, brings frames that tell nothing: it gets the pause long enough for any hand-over).
    // Without a change, no frame for long enough that nothing drawn before the wait can still be
    // on its way.
    const bool shown = drawn == Drawn::stillChange ? frames >= 1
                       : drawn == Drawn::change    ? frames == 1 && quiet >= kChangeQuietMs
                                                   : quiet >= kPaintMs;
    const bool changed = drawn == Drawn::stillChange || drawn == Drawn::change;
    const qint64 giveUpMs = laidOutMs + (changed && frames == 0 ? kChangeFrameMs : kPaintMs);
    if (shown || now >= giveUpMs) return next();
    later(kFramePollMs, [this, next, drawn, framesBefore, laidOutMs] { awaitFrame(next, drawn, framesBefore, laidOutMs); });
}

} // namespace vistrel
