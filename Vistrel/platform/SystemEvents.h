#pragma once

// Moments when a running take should pause because the user cannot be watching: the computer
// goes to sleep, the display sleeps, the user switches away or the screen locks. Emitted on the
// main thread. Where the desktop reports none of them, nothing is ever emitted.

#include <QObject>

namespace vistrel {

class SystemEvents : public QObject {
    Q_OBJECT
public:
    enum class Event { sleep, displaySleep, userSwitch, screenLock };
    Q_ENUM(Event)

    using QObject::QObject;

signals:
    void happened(vistrel::SystemEvents::Event event);
};

} // namespace vistrel
