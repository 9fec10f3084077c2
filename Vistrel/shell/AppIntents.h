#pragma once

// The actions the desktop can run in the application (through D-Bus): open the Hub, start and
// stop recording, capture text and take a screenshot. Start and stop answer with a short text for
// the user once the recorder has acted. Main thread only.

#include <QObject>
#include <QString>

#include <functional>

namespace vistrel {

class ShellActions;
class ShellRecorder;

class AppIntents : public QObject {
    Q_OBJECT
public:
    using Reply = std::function<void(const QString&)>;

    // The caller named in the capture notices of these actions: another program of the desktop,
    // whose name the bus does not tell reliably.
    static QString callerName() { return tr("another app"); }

    AppIntents(ShellRecorder& recorder, ShellActions& actions, QObject* parent = nullptr);

    void openHub();
    void startRecording(Reply reply);
    void stopRecording(Reply reply);
    void captureText();
    // "area", "window" or "display"; anything else takes an area shot.
    void takeScreenshot(const QString& target);

private:
    ShellRecorder& recorder_;
    ShellActions& actions_;
};

} // namespace vistrel
