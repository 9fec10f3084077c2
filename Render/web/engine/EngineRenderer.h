#pragma once

#include "Render/web/WebPageRenderer.h"
#include "Render/web/engine/PageScripts.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

class QWebEngineProfile;
class QWebEngineView;
class QWebEngineLoadingInfo;

namespace vistrel {

class CapturePage;
class EngineRuntime;
class RequestGuard;
class ViewFrames;

// The web page renderer on Qt WebEngine: a private (off-the-record) profile and a view that is
// never shown on screen, the page laid out at the chosen CSS width and zoomed to the output
// scale. After loading and settling it scrolls through the page once for lazily loaded
// content, measures it, and takes it band by band as it scrolls, each band drawn into one
// output image at once. Each band is taken as soon as the view has been handed the frame that
// shows it. Main thread only.
class EngineRenderer : public QObject, public WebPageRenderer {
    Q_OBJECT
public:
    explicit EngineRenderer(EngineRuntime* runtime, QString unavailableReason = {});
    ~EngineRenderer() override;

    void render(const WebRenderRequest& request, Progress progress, Done done) override;
    void cancel() override;

    static constexpr int kMaxCssHeight = 20000;
    static constexpr qint64 kPixelBudget = 64'000'000;

private:
    using Step = std::function<void()>;

    void startEngine();
    void loadPage();
    void loadingChanged(const QWebEngineLoadingInfo& info);
    void navigationEnded();
    void settle(double maxWaitSeconds, Step next);
    void settlePoll(qint64 endMs, qint64 lastChangeMs, int lastResources, Step next);
    void capture();
    void scrollPass(int position, int pageHeight);
    void measure();
    void takeBands(int height, bool truncated, const QString& title);
    void band(int top);
    // Hides what is fixed to the window now and, when that hid anything, waits for the view to
    // show the page without it.
    void hideFixed(Step next);
    void grabBand(int top, double scrolled);
    void finishAt(int cssHeight);
    void finishPage();

    void fail(const WebRenderError& error);
    bool alive(); // false after recording the failure that ends the render
    void end(Result result);
    void tearDown();
    void report(WebRenderPhase phase);

    // Runs a script of this render; its answer is dropped once the render has ended.
    void script(const QString& source, std::function<void(const QVariant&)> answer);
    void probe(std::function<void(std::optional<PageScripts::Readiness>)> answer);
    void later(int ms, Step next);
    // What the view must have drawn, once the page has laid out, before it counts as showing it.
    enum class Drawn {
        quiet,       // no frame for a while: nothing is on its way
        stillChange, // a change of ours (a scroll that moved the page) on a page that was not
                     // drawing: the first frame since shows it
        change,      // a change of ours on a page that was drawing: its one frame, once no other follows
        afterPause   // no frame can tell (the view was resized): a pause long enough for any
    };
    // Runs `next` once the page has laid out and drawn (two of its animation frames) and the view
    // shows it; `framesBefore` is the frame count from before the change, for the changes.
    void afterLayout(Step next, Drawn drawn, quint64 framesBefore = 0, int polls = 0);
    void awaitFrame(Step next, Drawn drawn, quint64 framesBefore, qint64 laidOutMs);
    // Scrolls the page and tells where it went, what the view must then draw, and the frame count
    // from before the scroll.
    void scrollTo(int y, std::function<void(double scrolled, Drawn drawn, quint64 framesBefore)> next);
    void applyScale(double scale);

    EngineRuntime* runtime_;
    QString unavailableReason_;
    WebRenderRequest request_;
    Progress progress_;
    Done done_;
    quint64 run_ = 0;
    bool running_ = false;
    bool claimed_ = false; // this renderer holds the runtime until its tear-down
    bool navigating_ = false;
    std::optional<WebRenderError> failure_;
    QDeadlineTimer deadline_;
    QTimer timeout_;
    QWebEngineProfile* profile_ = nullptr;
    RequestGuard* guard_ = nullptr;
    QWebEngineView* view_ = nullptr;
    CapturePage* page_ = nullptr;
    ViewFrames* frames_ = nullptr;
    double scrollY_ = -1; // where the page was last scrolled to; -1 before the first scroll

    int cssWidth_ = 0;
    int viewportHeight_ = 0;
    double requestedScale_ = 2;
    double scale_ = 2;
    int height_ = 0;
    bool truncated_ = false;
    QString title_;
    QImage canvas_;
};

} // namespace vistrel
