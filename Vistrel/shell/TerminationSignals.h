#pragma once

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the main thread (through a socket pair
// the handler writes one byte to), so a termination takes the application's ordinary quit path.

#include <QObject>

class QSocketNotifier;

namespace vistrel {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; one instance per process.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested();

private:
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace vistrel
