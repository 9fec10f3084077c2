#pragma once

// Gives the memory freed by finished work back to the system (giveBackFreedMemory) a little
// after the work is over: the frames of a finished take, of a closed Studio, of an export. Asked
// for several times in a row, it gives back once, after the last request has settled, so the
// threads that are still letting go of their frames are done. Main thread only.

#include <QObject>
#include <QTimer>

namespace vistrel {

class FreedMemoryRelease : public QObject {
    Q_OBJECT
public:
    explicit FreedMemoryRelease(QObject* parent = nullptr);

    void request();

private:
    QTimer settle_;
};

} // namespace vistrel
