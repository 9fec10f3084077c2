#pragma once

// The "Heads up" alert of a Studio window: a take of this window's project had problems (frames
// dropped, a device lost, recovered after an unexpected quit). It says what the recorder said and
// offers the take's recording log; closing it by either button takes the notice down everywhere,
// the Hub's banner included. It waits while the window is hidden. Main thread.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace vistrel {

class AppState;

class HeadsUpAlert : public QObject {
    Q_OBJECT
public:
    // `openFile` opens a file in the desktop's application for it.
    HeadsUpAlert(AppState& state, QString packagePath, std::function<void(const QString& path)> openFile,
                 QWidget* window);

    // Opens the alert when the notice is this window's and the window is on screen; closes it
    // when the notice went. The window calls it again as it is shown.
    void follow();
    // The alert while it is open.
    QMessageBox* box() const { return box_; }

private:
    void open(const QString& text);
    void answered(bool openLog, const QString& text);

    AppState& state_;
    QString packagePath_;
    std::function<void(const QString&)> openFile_;
    QWidget* window_;
    QPointer<QMessageBox> box_;
};

} // namespace vistrel
