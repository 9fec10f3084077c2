#include "Vistrel/shell/AppIntentsBus.h"

#include "Vistrel/shell/AppIntents.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace vistrel {

AppIntentsBus::AppIntentsBus(AppIntents& intents, QObject* parent) : QObject(parent), m_intents(intents) {}

bool AppIntentsBus::registerOnSessionBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    if (!bus.registerObject(objectPath, this, QDBusConnection::ExportAllSlots)) return false;
    return bus.registerService(serviceName);
}

void AppIntentsBus::OpenHub() { m_intents.openHub(); }

QString AppIntentsBus::StartRecording() {
    // The answer comes once the recorder has acted, possibly after this call returns.
    setDelayedReply(true);
    const QDBusMessage request = message();
    QDBusConnection bus = connection();
    m_intents.startRecording([request, bus](const QString& text) mutable { bus.send(request.createReply(text)); });
    return {};
}

QString AppIntentsBus::StopRecording() {
    setDelayedReply(true);
    const QDBusMessage request = message();
    QDBusConnection bus = connection();
    m_intents.stopRecording([request, bus](const QString& text) mutable { bus.send(request.createReply(text)); });
    return {};
}

void AppIntentsBus::CaptureText() { m_intents.captureText(); }

void AppIntentsBus::TakeScreenshot(const QString& target) { m_intents.takeScreenshot(target); }

} // namespace vistrel
