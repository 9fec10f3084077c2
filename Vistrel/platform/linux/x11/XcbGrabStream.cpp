#include "Vistrel/platform/linux/x11/XcbGrabStream.h"

#include "Vistrel/platform/linux/FramePacer.h"
#include "Vistrel/platform/linux/x11/FramePool.h"
#include "Vistrel/platform/linux/x11/XcbConnection.h"
#include "Vistrel/platform/linux/x11/XcbExclusions.h"
#include "Vistrel/platform/linux/x11/XcbImageReader.h"
#include "Vistrel/platform/linux/x11/XcbRepaintWatch.h"
#include "Vistrel/platform/linux/x11/XcbWindowPopups.h"
#include "Vistrel/platform/linux/x11/XcbWindowsBeneath.h"
#include "Vistrel/capture/RecordingClock.h"
#include "Vistrel/capture/ScreenCaptureError.h"

#include <QPainter>

#include <xcb/composite.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>

namespace vistrel {

namespace {

constexpr std::uint8_t kBadMatch = 8;
constexpr std::uint8_t kBadDrawable = 9;
constexpr std::uint8_t kBadWindow = 3;
// How far round our windows the bare root is watched each frame: further than ours move between
// two frames when dragged, and small enough to keep the copy cheap.
constexpr int kBareRootMargin = 160;

using Clock = FrameClock;

QString displayGoneText() { return ScreenCaptureError::descriptionOf(ScreenCaptureError::Kind::displayGone); }
QString windowGoneText() { return ScreenCaptureError::descriptionOf(ScreenCaptureError::Kind::windowGone); }
QString connectionLostText() { return XcbGrabStream::tr("The connection to the display server was lost."); }

// What a tick gave: a picture, nothing this time, or the end of the grab with its reason.
struct Tick {
    QImage image;
    std::optional<QString> failure;
    // When the screen showed the picture: the server copied it before its reply came in here.
    // A thread held up before it asked (a busy desktop) would otherwise stamp later content
    // with the earlier time it began at.
    std::optional<double> shown;
};

} // namespace

struct XcbGrabStream::State {
    ScreenGrabber::Request request;
    std::unique_ptr<XcbConnection> connection;
    std::unique_ptr<XcbImageReader> reader;
    std::unique_ptr<XcbExclusions> exclusions;
    // Takes: what lies beneath the windows left out, read from the windows there.
    std::unique_ptr<XcbWindowsBeneath> beneath;
    std::optional<std::pair<double, bool>> compositingSeen;
    // Takes on a desktop that publishes no wallpaper: the root's own background where it was
    // last seen bare, in the first picture and around our windows since. A plain root changes
    // only when it is set anew, so it stands in where no window lies beneath ours.
    QImage bareRoot;
    QRegion bareRootSeen; // root coordinates
    const OwnWindows* ownWindows = nullptr;
    FramePool pool;
    // The last picture handed on: where windows hidden on request are and nothing beneath them
    // can be read, the picture keeps what was there.
    QImage previous;
    // Host time of the first tick of a rectangle grab, to bound the wait for our windows to go.
    std::optional<double> firstTick;
    // Before the first picture: where our windows stood over the rectangle, or left it just
    // before the grab.
    QRegion uncovered;
    // Before the first picture, once our windows are gone: the drawing awaited on the root
    // (rectangles) or in the window (window grabs).
    std::unique_ptr<XcbRepaintWatch> repaint;
    // Window grabs: its menus and open lists, which live in windows of their own.
    std::unique_ptr<XcbWindowPopups> popups;
    // Window grabs: the named pixmap of the window's content and its size.
    xcb_pixmap_t pixmap = XCB_NONE;
    QSize pixmapSize;
    // Window grabs: where the window's content was last seen on the screen.
    std::optional<QPoint> origin;

    Callbacks callbacks;
    std::thread thread;
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    bool running = false;

    ~State() {
        if (!connection) return;
        repaint.reset();
        beneath.reset();
        if (pixmap != XCB_NONE) xcb_free_pixmap(connection->get(), pixmap);
        if (request.kind == ScreenGrabber::Request::Kind::window)
            xcb_composite_unredirect_window(connection->get(), request.windowID, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
        reader.reset();
        xcb_flush(connection->get());
    }

    void setUpWindow() {
        xcb_connection_t* c = connection->get();
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_composite_id);
        const XcbReply<xcb_composite_query_version_reply_t> version(
            extension && extension->present
                ? xcb_composite_query_version_reply(c, xcb_composite_query_version(c, 0, 4), nullptr)
                : nullptr);
        if (!version || (version->major_version == 0 && version->minor_version < 2))
            throw UserFacingError(XcbGrabStream::tr("The display server can't record single windows (no XComposite)."));
        const XcbReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(c, xcb_get_geometry(c, request.windowID), nullptr));
        if (!geometry) throw ScreenCaptureError(ScreenCaptureError::Kind::windowGone);
        reader = std::make_unique<XcbImageReader>(*connection, geometry->depth);
        popups = std::make_unique<XcbWindowPopups>(*connection, request.windowID);
        // Automatic redirection keeps the window on screen as before while its content also
        // lives in a pixmap of its own, whatever covers it.
        xcb_composite_redirect_window(c, request.windowID, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
        askForRepaint(geometry->width, geometry->height);
    }

    // The new pixmap starts as a copy of the screen, so where another window (our console, the
    // Hub) covered the window it holds that window's pixels, and the server tells the client
    // nothing: the client is asked to draw itself whole, and the first picture waits for it.
    void askForRepaint(std::uint16_t width, std::uint16_t height) {
        repaint = std::make_unique<XcbRepaintWatch>(*connection, request.windowID, QRegion(0, 0, width, height),
                                                    RecordingClock::hostTime(), kUncoveredRepaintSeconds);
        XcbRepaintWatch::askToDraw(*connection, request.windowID, width, height);
        xcb_flush(connection->get());
    }

    void setUpRectangle(OwnWindows& ownWindows) {
        const xcb_screen_t& screen = connection->screen();
        const QRect root(0, 0, screen.width_in_pixels, screen.height_in_pixels);
        if (request.rect.isEmpty() || !root.contains(request.rect))
            throw ScreenCaptureError(ScreenCaptureError::Kind::displayGone);
        reader = std::make_unique<XcbImageReader>(*connection, screen.root_depth);
        // The server writes each frame straight into the picture that goes on to the writer.
        pool = FramePool([reader = reader.get()](const QSize& size) { return reader->sharedPicture(size); });
        this->ownWindows = &ownWindows;
        exclusions = std::make_unique<XcbExclusions>(
            *connection, ownWindows,
            XcbExclusions::Rules{request.hideDesktop, request.hideNotifications, request.excludedAppIDs});
        // A still is grabbed once our windows are gone; redirecting every window for it would
        // have them all draw their covered parts for nothing.
        if (request.use == ScreenGrabber::Request::Use::take)
            beneath = std::make_unique<XcbWindowsBeneath>(*connection, *reader);
    }

    // Before the first picture nothing shows what our windows cover (a console still collapsing,
    // a notice going): no picture is taken until they are gone and the windows they uncovered
    // have drawn themselves again, so the take starts with what the user sees.
    bool readyForFirstPicture(double host) {
        const XcbExclusions::Visible seen = exclusions->visible();
        const QRegion ours = seen.ours.intersected(request.rect);
        if (!ours.isEmpty()) {
            uncovered += ours;
            repaint.reset();
            return false;
        }
        if (uncovered.isEmpty()) return true;
        if (!repaint) awaitRepaint(seen, host);
        return repaint->settled(host);
    }

    // Only the user's windows draw what ours uncovered: the server paints the root's background
    // at once, and this grab paints the desktop and the windows it leaves out. Under a
    // compositing manager the compositor paints it all, the root included, when it comes round.
    // The windows may have drawn already, unseen (and the server reported our own drawing
    // there until ours went), so they are asked to draw once more, as they are when uncovered.
    void awaitRepaint(const XcbExclusions::Visible& seen, double host) {
        QRegion awaited = compositing() ? uncovered : QRegion();
        std::vector<std::pair<xcb_window_t, xcb_get_geometry_cookie_t>> asked;
        for (const XcbExclusions::Kept& kept : seen.kept) {
            const QRegion part = kept.visible.intersected(uncovered);
            if (part.isEmpty()) continue;
            awaited += part;
            asked.emplace_back(kept.client, xcb_get_geometry(connection->get(), kept.client));
        }
        repaint = std::make_unique<XcbRepaintWatch>(*connection, connection->root(), awaited, host,
                                                    kUncoveredRepaintSeconds);
        for (const auto& [window, cookie] : asked)
            if (const XcbReply<xcb_get_geometry_reply_t> geometry(
                    xcb_get_geometry_reply(connection->get(), cookie, nullptr));
                geometry)
                XcbRepaintWatch::askToDraw(*connection, window, geometry->width, geometry->height);
        xcb_flush(connection->get());
    }

    // Whether a compositing manager holds the screen's selection.
    bool compositing() {
        const xcb_atom_t selection = connection->atom("_NET_WM_CM_S0");
        if (selection == XCB_ATOM_NONE) return false;
        const XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
            connection->get(), xcb_get_selection_owner(connection->get(), selection), nullptr));
        return owner && owner->owner != XCB_NONE;
    }

    Tick grabRectangle(double host) {
        if (!firstTick) {
            firstTick = host;
            // Ours that left a moment before the grab (a selector, a stepped-aside Hub) uncovered
            // windows that may not have repainted yet: the first picture waits for them too.
            uncovered = ownWindows->leftRecently(request.rect, kUncoveredRepaintSeconds);
        }
        const bool hasPrevious = previous.size() == request.rect.size();
        // Should one of ours stay, the take records it as it is rather than as a black box.
        if (!hasPrevious && host - *firstTick < kOwnWindowsWaitSeconds && !readyForFirstPicture(host)) return {};
        uncovered = QRegion();
        repaint.reset();
        // Left vacant in the pool (to be read again) when no picture is handed on.
        QImage& image = pool.vacant(request.rect.size());
        if (!reader->readInto(connection->root(), request.rect, image))
            return {{}, reader->lastError() == kBadMatch ? std::optional(displayGoneText()) : std::nullopt};
        const double shown = RecordingClock::hostTime();
        const XcbExclusions::Visible excluded = exclusions->visibleExcluded();
        const QRegion ours = excluded.ours.intersected(request.rect);
        const QRegion desktop = excluded.desktop.intersected(request.rect);
        const QRegion others = excluded.others.intersected(request.rect).subtracted(desktop);
        if (beneath && beneath->available()) {
            if (!hasPrevious) noteBareRoot(image, exclusions->visible(), request.rect);
            else if (!ours.isEmpty()) noteBareRoot(image, excluded, around(ours));
        }
        const QRegion had = paintBeneath(image, ours + others, excluded.stay, host);
        // Ours over nothing that can be read are recorded as they are shown, never as a patch
        // of an earlier picture.
        if (const QRegion hidden = others.subtracted(had); !hidden.isEmpty())
            paintOut(image, hidden.translated(-request.rect.topLeft()));
        if (!desktop.isEmpty()) paintBackground(image, desktop);
        return {image, {}, shown};
    }

    // Where `region` (root coordinates) shows windows left out, what the windows beneath show
    // there now, else the wallpaper where no window lies beneath; answers the part painted.
    QRegion paintBeneath(QImage& image, const QRegion& region, const std::vector<XcbTopLevels::Shown>& stay,
                         double host) {
        if (region.isEmpty() || !beneath || !beneath->available()) return {};
        QRegion had = beneath->paint(image, request.rect.topLeft(), region, stay, compositingAt(host));
        QRegion bare = region;
        for (const XcbTopLevels::Shown& window : stay) bare -= window.frame;
        if (bare.isEmpty()) return had;
        if (paintBackground(image, bare)) return had + bare;
        return had + paintBareRoot(image, bare);
    }

    // Where the root showed bare in this picture (`within`, root coordinates, less every window),
    // keeps its pixels for when ours come over it.
    void noteBareRoot(const QImage& image, const XcbExclusions::Visible& seen, const QRegion& within) {
        QRegion bare = within.intersected(request.rect);
        for (const XcbTopLevels::Shown& window : seen.stay) bare -= window.frame;
        bare -= seen.ours;
        bare -= seen.others;
        bare -= seen.desktop;
        if (bare.isEmpty()) return;
        if (bareRoot.size() != image.size() || bareRoot.format() != image.format())
            bareRoot = QImage(image.size(), image.format());
        QPainter painter(&bareRoot);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& rect : bare.translated(-request.rect.topLeft())) painter.drawImage(rect.topLeft(), image, rect);
        bareRootSeen += bare;
    }

    // Paints the root as last seen bare over `region` (root coordinates); answers the part it had.
    QRegion paintBareRoot(QImage& image, const QRegion& region) const {
        const QRegion known = region.intersected(bareRootSeen);
        if (known.isEmpty() || bareRoot.size() != image.size()) return {};
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& rect : known.translated(-request.rect.topLeft())) painter.drawImage(rect.topLeft(), bareRoot, rect);
        return known;
    }

    // Our windows and a margin round them: where the root that ours may move over is watched.
    static QRegion around(const QRegion& ours) {
        QRegion near;
        for (const QRect& rect : ours) near += rect.adjusted(-kBareRootMargin, -kBareRootMargin, kBareRootMargin, kBareRootMargin);
        return near;
    }

    // Whether a compositing manager draws the screen, asked again once a second at most.
    bool compositingAt(double host) {
        if (!compositingSeen || host - compositingSeen->first >= 1.0) compositingSeen.emplace(host, compositing());
        return compositingSeen->second;
    }

    // Windows hidden on request with no earlier picture to take their place from are black.
    void paintOut(QImage& image, const QRegion& region) const {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& rect : region) {
            if (previous.size() == image.size()) painter.drawImage(rect, previous, rect);
            else painter.fillRect(rect, Qt::black);
        }
    }

    // Where desktop windows are hidden, the root's background shows as it would without them:
    // the wallpaper pixmap the desktop publishes. A desktop that publishes none draws its
    // background only into its own window, so there the window stays as drawn rather than
    // turning black. `region` is in root coordinates.
    // Answers whether the wallpaper was painted there whole.
    bool paintBackground(QImage& image, const QRegion& region) {
        const std::optional<xcb_pixmap_t> wallpaper = rootBackground();
        if (!wallpaper) return false;
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        bool whole = true;
        for (const QRect& rect : region) {
            const QImage shown = reader->read(*wallpaper, rect);
            if (!shown.isNull()) painter.drawImage(rect.topLeft() - request.rect.topLeft(), shown);
            else whole = false;
        }
        return whole;
    }

    // The wallpaper pixmap under either name desktops publish it by, the newer one first.
    std::optional<xcb_pixmap_t> rootBackground() {
        for (const char* name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"})
            if (const std::optional<xcb_pixmap_t> pixmap = rootPixmap(name)) return pixmap;
        return std::nullopt;
    }

    std::optional<xcb_pixmap_t> rootPixmap(const char* name) {
        xcb_connection_t* c = connection->get();
        const XcbReply<xcb_get_property_reply_t> property(xcb_get_property_reply(
            c, xcb_get_property(c, 0, connection->root(), connection->atom(name), XCB_ATOM_PIXMAP, 0, 1),
            nullptr));
        if (!property || property->type != XCB_ATOM_PIXMAP || xcb_get_property_value_length(property.get()) < 4)
            return std::nullopt;
        const xcb_pixmap_t pixmap = *static_cast<const xcb_pixmap_t*>(xcb_get_property_value(property.get()));
        if (pixmap == XCB_NONE) return std::nullopt;
        return pixmap;
    }

    Tick grabWindow(double host) {
        xcb_connection_t* c = connection->get();
        const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(c, request.windowID);
        const xcb_translate_coordinates_cookie_t positionCookie =
            xcb_translate_coordinates(c, request.windowID, connection->root(), 0, 0);
        xcb_generic_error_t* rawError = nullptr;
        const XcbReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(c, geometryCookie, &rawError));
        const XcbReply<xcb_generic_error_t> error(rawError);
        const XcbReply<xcb_translate_coordinates_reply_t> position(
            xcb_translate_coordinates_reply(c, positionCookie, nullptr));
        if (!geometry) return {{}, (error && (error->error_code == kBadDrawable || error->error_code == kBadWindow))
                                       ? std::optional(windowGoneText())
                                       : std::nullopt};
        if (position) noteOrigin(QPoint(position->dst_x, position->dst_y), host);
        if (repaint) {
            if (!repaint->settled(host)) return {};
            repaint.reset();
        }
        const QSize size(geometry->width, geometry->height);
        if (pixmap == XCB_NONE || size != pixmapSize) {
            if (pixmap != XCB_NONE) xcb_free_pixmap(c, pixmap);
            pixmap = xcb_generate_id(c);
            // Fails while the window is not shown (minimised, unmapped): no picture then.
            const XcbReply<xcb_generic_error_t> named(
                xcb_request_check(c, xcb_composite_name_window_pixmap_checked(c, request.windowID, pixmap)));
            if (named) {
                pixmap = XCB_NONE;
                return {};
            }
            pixmapSize = size;
        }
        // The pixmap includes the border.
        const int border = geometry->border_width;
        const QImage content = reader->read(pixmap, QRect(QPoint(border, border), size));
        if (content.isNull()) return {};
        const double shown = RecordingClock::hostTime();
        QImage& image = pool.vacant(request.outputSize);
        fit(content, image);
        if (position) paintPopups(image, QRect(QPoint(position->dst_x, position->dst_y), size));
        return {image, {}, shown};
    }

    // The window's menus and open lists where the screen shows them over it, scaled as `fit`
    // scaled the window. `frame` is the window's content in root coordinates.
    void paintPopups(QImage& image, const QRect& frame) {
        const std::vector<XcbWindowPopups::Popup> open = popups->over(frame);
        if (open.empty()) return;
        const bool fits = frame.width() <= image.width() && frame.height() <= image.height();
        const double scale =
            fits ? 1.0 : double(frame.size().scaled(image.size(), Qt::KeepAspectRatio).width()) / frame.width();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !fits);
        for (const XcbWindowPopups::Popup& popup : open) {
            const QImage shown = reader->read(popup.window, QRect(QPoint(), popup.content.size()));
            if (shown.isNull()) continue;
            painter.drawImage(QRectF(QPointF(popup.content.topLeft() - frame.topLeft()) * scale,
                                     QSizeF(popup.content.size()) * scale),
                              shown);
        }
    }

    void noteOrigin(QPoint seen, double host) {
        if (origin == seen) return;
        origin = seen;
        if (!callbacks.moved) return;
        if (const std::optional<SampleTime> stamp = SampleTime::fromSeconds(host, 1'000'000'000))
            callbacks.moved(seen, *stamp);
    }

    void run() {
        using namespace std::chrono;
        const auto interval = duration_cast<Clock::duration>(duration<double>(
            request.use == ScreenGrabber::Request::Use::still ? kStillRetrySeconds : 1.0 / std::max(1, request.frameRate)));
        FramePacer pacer(interval, Clock::now(), callbacks.video, callbacks.held);
        std::unique_lock lock(mutex);
        while (!stopping) {
            lock.unlock();
            const double host = RecordingClock::hostTime();
            const Tick tick =
                request.kind == ScreenGrabber::Request::Kind::window ? grabWindow(host) : grabRectangle(host);
            std::optional<QString> failure = tick.failure;
            if (!failure && connection->hasError()) failure = connectionLostText();
            if (failure) {
                {
                    const std::lock_guard stateLock(mutex);
                    running = false;
                }
                if (callbacks.failed) callbacks.failed(*failure);
                return;
            }
            if (!tick.image.isNull()) previous = tick.image;
            pacer.serve(tick.image, tick.shown.value_or(host), Clock::now());
            lock.lock();
            wake.wait_until(lock, pacer.due(), [&] { return stopping; });
        }
    }
};

XcbGrabStream::XcbGrabStream(const QString& display, ScreenGrabber::Request request, OwnWindows& ownWindows)
    : state_(std::make_unique<State>()) {
    state_->request = std::move(request);
    state_->connection = std::make_unique<XcbConnection>(display);
    if (state_->request.kind == ScreenGrabber::Request::Kind::window) state_->setUpWindow();
    else state_->setUpRectangle(ownWindows);
    // A still's one picture is made when it is read: making a take's pictures ahead costs a
    // shot more than its grab.
    if (state_->request.use == ScreenGrabber::Request::Use::take)
        state_->pool.prepare(state_->request.kind == ScreenGrabber::Request::Kind::window ? state_->request.outputSize
                                                                                          : state_->request.rect.size());
}

XcbGrabStream::~XcbGrabStream() { stop(); }

bool XcbGrabStream::start(Callbacks callbacks) {
    const std::lock_guard lock(state_->mutex);
    if (state_->thread.joinable() || !callbacks.video) return false;
    state_->callbacks = std::move(callbacks);
    state_->running = true;
    state_->thread = std::thread([state = state_.get()] { state->run(); });
    return true;
}

void XcbGrabStream::stop() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
        state_->running = false;
    }
    state_->wake.notify_all();
    if (state_->thread.joinable() && state_->thread.get_id() != std::this_thread::get_id()) state_->thread.join();
}

bool XcbGrabStream::isRunning() const {
    const std::lock_guard lock(state_->mutex);
    return state_->running;
}

void XcbGrabStream::fit(const QImage& content, QImage& output) {
    if (content.size() == output.size() && content.bytesPerLine() == output.bytesPerLine()) {
        std::memcpy(output.bits(), content.constBits(), std::size_t(content.sizeInBytes()));
        return;
    }
    output.fill(Qt::black);
    QPainter painter(&output);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (content.width() <= output.width() && content.height() <= output.height()) {
        painter.drawImage(QPoint(0, 0), content);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize scaled = content.size().scaled(output.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(QPoint(0, 0), scaled), content);
    }
}

} // namespace vistrel
