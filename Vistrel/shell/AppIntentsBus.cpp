#include "Vistrel/shell/AppIntentsBus.h"

#include "Vistrel/shell/AppIntents.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace vistrel {

AppIntentsBus::AppIntentsBus(AppIntents& intents, QObject* parent) : QObject(parent), intents_(intents) {}

bool AppIntentsBus::registerOnSessionBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    if (!bus.registerObject(objectPath, this, QDBusConnection::ExportAllSlots)) return false;
    return bus.registerService(serviceName);
}

void AppIntentsBus::OpenHub() { intents_.openHub(); }

QString AppIntentsBus::StartRecording() {
    // The answer comes once the recorder has acted, possibly after this call returns.
    setDelayedReply(true);
    const QDBusMessage request = message();
    QDBusConnection bus = connection();
    intents_.startRecording([request, bus](const QString& text) mutable { bus.send(request.createReply(text)); });
    return {};
}

QString AppIntentsBus::StopRecording() {
    setDelayedReply(true);
    const QDBusMessage request = message();
    QDBusConnection bus = connection();
    intents_.stopRecording([request, bus](const QString& text) mutable { bus.send(request.createReply(text)); });
    return {};
}

void AppIntentsBus::CaptureText() { intents_.captureText(); }

void AppIntentsBus::TakeScreenshot(const QString& target) { intents_.takeScreenshot(target); }

} // namespace vistrel
