#pragma once

#include <QObject>
#include <QPointer>

class QQuickWidget;
class QWidget;

namespace vistrel {

// Counts the frames the engine hands to an off-screen view, so that a render takes its picture
// as soon as the view shows what the page last drew, rather than after a pause long enough for
// the slowest hand-over. The view's drawing surface appears once a page starts loading and may be
// replaced by a later navigation: `watch` finds the current one.
class ViewFrames : public QObject {
public:
    explicit ViewFrames(QWidget* view, QObject* parent = nullptr);

    // Follows the view's current drawing surface; false when it has none that can be followed
    // (a render then falls back to pausing).
    bool watch();
    // Frames drawn since this object was made.
    quint64 count() const { return count_; }
    // When the last frame was drawn, in the monotonic clock's milliseconds; 0 before the first.
    qint64 lastMs() const { return lastMs_; }

private:
    QPointer<QWidget> view_;
    QPointer<QQuickWidget> surface_;
    QMetaObject::Connection connection_;
    quint64 count_ = 0;
    qint64 lastMs_ = 0;
};

} // namespace vistrel
