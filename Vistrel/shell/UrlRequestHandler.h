#pragma once

// Answers links of the "vistrel" scheme and opened files, one at a time in arrival order: a
// request that arrives while another waits for the user's consent or for its script file is
// queued behind it. Requests that capture, stop or destroy something run at once with the
// remote-control token and otherwise only after the user allows them; each is read and checked
// completely before anyone is asked or notified. Main thread only.

#include "Vistrel/shell/UrlRequest.h"

#include <QObject>
#include <QUrl>

#include <deque>

namespace vistrel {

class ConsentPrompt;
class ShellActions;
class ShellRecorder;

class UrlRequestHandler : public QObject {
    Q_OBJECT
public:
    UrlRequestHandler(ShellRecorder& recorder, ShellActions& actions, ConsentPrompt& consent,
                      QObject* parent = nullptr);

    // Never fails towards the caller; may show the consent dialog before returning.
    void handle(const QUrl& url);

    // Whether a request is still being answered (its script read, its window looked up).
    bool isBusy() const { return busy_; }

    // A package path as the editors key it: cleaned, with symbolic links resolved when it exists.
    static QString normalisedPackagePath(const QString& path);

signals:
    // After a request is fully answered (for tests and the single-instance forwarder).
    void requestFinished();

private:
    void next();
    void finish();
    void answer(const UrlRequest& request);
    bool allowed(const UrlRequest& request, const QString& message);
    void start(const UrlRequest& request);
    void toggle(UrlRequest request);
    void startWithTarget(const UrlRequest& request, std::optional<quint64> window);
    void takeShot(const UrlRequest& request);
    void open(const UrlRequest& request);
    void run(const UrlRequest& request);
    void importPreset(const QString& path);
    void openPackage(const QString& path);

    ShellRecorder& recorder_;
    ShellActions& actions_;
    ConsentPrompt& consent_;
    std::deque<QUrl> queue_;
    bool busy_ = false;
};

} // namespace vistrel
