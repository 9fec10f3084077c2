#include "Vistrel/design/windows/WindowScreenFitter.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace vistrel::WindowScreenFitter {

std::optional<QRect> fittedFrame(const QRect& frame, const QRect& visible, const QSize& minimum) {
    if (visible.isEmpty() || visible.contains(frame)) return std::nullopt;
    const int width = std::max(std::min(frame.width(), visible.width()), minimum.width());
    const int height = std::max(std::min(frame.height(), visible.height()), minimum.height());
    // Rects' right and bottom are inclusive; these edges are the exclusive ones.
    const int visibleRight = visible.x() + visible.width();
    const int visibleBottom = visible.y() + visible.height();
    const int x = std::min(std::max(frame.x(), visible.x()), visibleRight - width);
    // The bottom edge stays where it was (moved up into the area when below it); the top edge
    // never rises above the area's top.
    const int bottom = std::min(frame.y() + frame.height(), visibleBottom);
    const int y = std::max(bottom - height, visible.y());
    return QRect(x, y, width, height);
}

QRect centredFrame(const QSize& size, const QRect& over, const QRect& visible) {
    QRect frame(QPoint(), size);
    frame.moveCenter(over.center());
    if (visible.isEmpty()) return frame;
    const int visibleRight = visible.x() + visible.width();
    const int visibleBottom = visible.y() + visible.height();
    frame.moveLeft(std::max(std::min(frame.x(), visibleRight - size.width()), visible.x()));
    frame.moveTop(std::max(std::min(frame.y(), visibleBottom - size.height()), visible.y()));
    return frame;
}

void centre(QWidget* window, const QWidget* over) {
    if (!window) return;
    QScreen* screen = over && over->screen() ? over->screen() : QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect visible = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QRect place = centredFrame(frame.size(), over ? over->frameGeometry() : visible, visible);
    // move() places the frame's top-left corner; a window not yet shown has no frame yet.
    window->move(place.topLeft());
}

void fit(QWidget* window) {
    if (!window || window->isFullScreen()) return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect frame = window->frameGeometry();
    const QSize decorations = frame.size() - window->geometry().size();
    const QSize minimum = window->minimumSize().expandedTo(window->minimumSizeHint()) + decorations;
    const std::optional<QRect> fitted = fittedFrame(frame, screen->availableGeometry(), minimum);
    if (!fitted) return;
    // The frame includes the window manager's decorations; the geometry set is the client area.
    const QPoint clientOffset = window->geometry().topLeft() - frame.topLeft();
    window->setGeometry(QRect(fitted->topLeft() + clientOffset, fitted->size() - decorations));
}

namespace {

class FitOnFirstShow : public QObject {
public:
    explicit FitOnFirstShow(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            // After the window manager has placed the window and the current layout pass.
            QTimer::singleShot(0, watched, [window = QPointer<QWidget>(static_cast<QWidget*>(watched))] {
                if (window) fit(window);
            });
            deleteLater();
        }
        return false;
    }
};

} // namespace

void attach(QWidget* window) {
    if (window) new FitOnFirstShow(window);
}

} // namespace vistrel::WindowScreenFitter
