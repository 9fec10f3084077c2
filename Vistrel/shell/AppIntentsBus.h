#pragma once

// The desktop actions on the session bus: service "com.vistrel.Vistrel", object
// "/com/vistrel/Vistrel", interface "com.vistrel.Vistrel" with OpenHub, StartRecording,
// StopRecording (both answer the text for the user once the recorder has acted), CaptureText and
// TakeScreenshot(target). Only the user's own session bus is used.

#include <QDBusContext>
#include <QObject>

namespace vistrel {

class AppIntents;

class AppIntentsBus : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.vistrel.Vistrel")
public:
    static inline const QString serviceName = QStringLiteral("com.vistrel.Vistrel");
    static inline const QString objectPath = QStringLiteral("/com/vistrel/Vistrel");

    explicit AppIntentsBus(AppIntents& intents, QObject* parent = nullptr);

    // Registers the object and claims the service name; false when the bus is missing or the
    // name is taken.
    bool registerOnSessionBus();

public slots:
    void OpenHub();
    QString StartRecording();
    QString StopRecording();
    void CaptureText();
    void TakeScreenshot(const QString& target);

private:
    AppIntents& intents_;
};

} // namespace vistrel
