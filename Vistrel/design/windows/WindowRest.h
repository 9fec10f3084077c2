#pragma once

// Whether anyone is using a window: it rests once `restMs` pass without pointer, wheel, key or
// touch input to any of its widgets, and stirs again at the next (or when it becomes the active
// window). Motion that only decorates can stand still while it rests.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vistrel {

class WindowRest : public QObject {
    Q_OBJECT
public:
    // `within` is any widget of the window; it owns the watch.
    WindowRest(QWidget* within, int restMs);

    bool isResting() const { return resting_; }

signals:
    void restingChanged(bool resting);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stir();
    void check();

    QPointer<QWidget> within_;
    int restMs_;
    bool resting_ = false;
    QElapsedTimer sinceInput_;
    QTimer check_;
};

} // namespace vistrel
