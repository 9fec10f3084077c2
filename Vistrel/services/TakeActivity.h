#pragma once

// Whether a take is under way: counting down, preparing, recording, paused or finishing all count,
// and which takes have finished. The recording controller answers it; services that must not
// disturb a take ask it, and the application state learns of finished takes from it.

#include <QObject>

namespace vistrel {

class TakeActivity : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isTakeRunning() const = 0;

signals:
    // Emitted on the main thread whenever the answer changes.
    void takeRunningChanged(bool running);
    // Emitted on the main thread once per take when our panels may appear over it: its first
    // picture is in (or is late), so the grabber has seen what lies beneath them.
    void takePanelsShown();
    // Emitted on the main thread once per finished take, with its package folder.
    void takeFinished(const QString& packagePath);
    // Emitted on the main thread just before `takeFinished` when the take had problems (frames
    // dropped, a device lost), with the sentences that tell the user.
    void takeHadProblems(const QString& packagePath, const QString& problems);
};

} // namespace vistrel
