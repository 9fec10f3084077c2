#pragma once

// Keeps the registry of our own windows current for the whole application: every top-level
// window (Hub, editors, settings, panels, toasts, overlays) is added when it is shown and removed
// when it is destroyed (and notes where it left the screen whenever it hides), so the screen grabber leaves all of them out of recordings
// without each window having to remember to register. Main thread only.

#include "Vistrel/platform/OwnWindows.h"

#include <QObject>

class QWindow;

namespace vistrel {

class OwnWindowTracker : public QObject {
    Q_OBJECT
public:
    // Watches the application's windows from now on; windows already visible are added at once.
    explicit OwnWindowTracker(OwnWindows& registry = OwnWindows::shared(), QObject* parent = nullptr);
    ~OwnWindowTracker() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void noteLeftOnceTold(QWindow* window);

    OwnWindows& registry_;
};

} // namespace vistrel
