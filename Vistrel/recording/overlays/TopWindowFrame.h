#pragma once

// Keeps the frame of one of our windows that stays above all others (the take's bar, the record
// panel) in the registry of our own windows while it is shown, so presses on it stay out of the
// take's input log. Main thread only; lives as a child of the window it watches.

#include "Vistrel/platform/OwnWindows.h"

#include <QObject>

class QWidget;

namespace vistrel {

class TopWindowFrame final : public QObject {
    Q_OBJECT
public:
    // `registry` must outlive the window.
    TopWindowFrame(QWidget& window, OwnWindows& registry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void publish(bool shown);

    QWidget& window_;
    OwnWindows& registry_;
};

} // namespace vistrel
