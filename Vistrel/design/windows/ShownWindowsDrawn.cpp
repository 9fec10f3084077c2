#include "Vistrel/design/windows/ShownWindowsDrawn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace vistrel {

namespace {

std::vector<QPointer<QWindow>> windowsNotYetDrawn() {
    std::vector<QPointer<QWindow>> waiting;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        QWindow* window = widget->windowHandle();
        if (widget->isVisible() && window && !window->isExposed()) waiting.emplace_back(window);
    }
    return waiting;
}

// Watches the windows not drawn yet; checks again once each exposure has been painted.
class DrawnWatch final : public QObject {
public:
    DrawnWatch(QObject* context, std::function<void()> done, const std::vector<QPointer<QWindow>>& windows)
        : QObject(context), done_(std::move(done)) {
        for (const QPointer<QWindow>& window : windows) {
            window->installEventFilter(this);
            connect(window, &QWindow::visibleChanged, this, &DrawnWatch::checkLater);
            connect(window, &QObject::destroyed, this, &DrawnWatch::checkLater);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Seen before the window paints what it exposed: checked once that is done.
        if (event->type() == QEvent::Expose) checkLater();
        return QObject::eventFilter(watched, event);
    }

private:
    void checkLater() {
        QMetaObject::invokeMethod(this, &DrawnWatch::check, Qt::QueuedConnection);
    }

    void check() {
        if (!done_ || !windowsNotYetDrawn().empty()) return;
        const std::function<void()> done = std::exchange(done_, {});
        deleteLater();
        done();
    }

    std::function<void()> done_;
};

} // namespace

void whenShownWindowsDrawn(QObject* context, std::function<void()> done) {
    const std::vector<QPointer<QWindow>> waiting = windowsNotYetDrawn();
    if (waiting.empty()) {
        done();
        return;
    }
    new DrawnWatch(context, std::move(done), waiting);
}

} // namespace vistrel
