// Hot keys through the desktop's shortcuts portal, against a fake portal on the rig's private
// bus: the chords go to the desktop in one request with their descriptions and triggers, only our
// session's activations from the portal itself press them, and a change binds them again.

#include "../../support/DesktopRig.h"
#include "../editor/EditorFixture.h"

#include "Vistrel/platform/linux/portal/GlobalShortcutsPortal.h"
#include "Vistrel/services/HotKeys.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/support/QStringPrinter.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>

#include <gtest/gtest.h>

#include <QScopeGuard>
#include <QThread>

#include <map>
#include <mutex>

namespace vistrel {
namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

// The portal's side: answers CreateSession and BindShortcuts through Request objects' Response
// signals, as xdg-desktop-portal does, and keeps what was bound per session. It answers on a
// thread of its own, as a portal process would: the client's availability check blocks.
class FakeShortcutsPortal : public QDBusVirtualObject {
public:
    explicit FakeShortcutsPortal(QDBusConnection bus) : bus_(std::move(bus)) {}

    int sessionsMade = 0;
    QStringList closed;
    QString lastSession;
    // Per session: shortcut id → {description, preferred trigger}.
    std::map<QString, std::map<QString, std::pair<QString, QString>>> bound;

    mutable std::mutex mutex;

    // Runs `read` with the fields held still.
    template <typename Read>
    auto with(Read read) const {
        const std::lock_guard lock(mutex);
        return read();
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const std::lock_guard lock(mutex);
        const QList<QVariant> arguments = message.arguments();
        if (message.interface() == u"org.freedesktop.DBus.Properties" && message.member() == u"Get") {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(1u))));
            return true;
        }
        if (message.interface() == u"org.freedesktop.portal.Session" && message.member() == u"Close") {
            closed << message.path();
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() != kShortcuts) return false;
        const QVariantMap options = arguments.isEmpty() ? QVariantMap() : qdbus_cast<QVariantMap>(arguments.last());
        QString sender = message.service().mid(1);
        sender.replace(u'.', u'_');
        const QString request = QStringLiteral("%1/request/%2/%3")
                                    .arg(kPath, sender, options.value(QStringLiteral("handle_token")).toString());
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QVariantMap results;
        if (message.member() == u"CreateSession") {
            ++sessionsMade;
            lastSession = QStringLiteral("%1/session/%2/%3")
                              .arg(kPath, sender, options.value(QStringLiteral("session_handle_token")).toString());
            bound[lastSession];
            results.insert(QStringLiteral("session_handle"), lastSession);
        } else if (message.member() == u"BindShortcuts") {
            const QString session = qdbus_cast<QDBusObjectPath>(arguments.at(0)).path();
            const QDBusArgument list = arguments.at(1).value<QDBusArgument>();
            auto& shortcuts = bound[session];
            list.beginArray();
            while (!list.atEnd()) {
                QString id;
                QVariantMap properties;
                list.beginStructure();
                list >> id >> properties;
                list.endStructure();
                shortcuts[id] = {properties.value(QStringLiteral("description")).toString(),
                                 properties.value(QStringLiteral("preferred_trigger")).toString()};
            }
            list.endArray();
        }
        QDBusMessage response =
            QDBusMessage::createTargetedSignal(message.service(), request, QStringLiteral("org.freedesktop.portal.Request"),
                                               QStringLiteral("Response"));
        response << 0u << results;
        connection.send(response);
        return true;
    }

    // The desktop saw the shortcut's keys go down.
    void activate(const QString& session, const QString& id) const { activateFrom(bus_, session, id); }
    static void activateFrom(const QDBusConnection& bus, const QString& session, const QString& id) {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kShortcuts, QStringLiteral("Activated"));
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(1) << QVariantMap();
        bus.send(signal);
    }

private:
    QDBusConnection bus_;
};

TEST(GlobalShortcutsPortalRigTest, BindsTheChordsInOneRequestAndPressesOnlyOurSessionsActivations) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    EXPECT_FALSE(GlobalShortcutsPortal::isAvailable()) << "no portal on the bus yet";

    QDBusConnection service = QDBusConnection::connectToBus(rig.busAddress(), QStringLiteral("fake-portal"));
    FakeShortcutsPortal portal(service);
    // Registered before it moves: the connection gives it a child of its own here.
    ASSERT_TRUE(service.registerVirtualObject(kPath, &portal, QDBusConnection::SubPath));
    QThread portalThread;
    portal.moveToThread(&portalThread);
    portalThread.start();
    const auto stopThread = qScopeGuard([&] {
        portalThread.quit();
        portalThread.wait();
    });
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    ASSERT_TRUE(GlobalShortcutsPortal::isAvailable());

    {
        auto grabber = std::make_shared<GlobalShortcutsPortal>();
        EXPECT_EQ(grabber->reach(), HotKeyGrabber::Reach::desktopBound);
        HotKeys hotKeys(std::make_shared<InMemorySettingsSuite>(), grabber);
        std::map<HotKeys::Action, int> presses;
        std::map<HotKeys::Action, HotKeys::Handler> handlers;
        for (const HotKeys::Action action : HotKeys::allActions) handlers[action] = [&, action] { ++presses[action]; };
        hotKeys.registerActions(handlers);
        EXPECT_TRUE(hotKeys.conflicts().empty());
        ASSERT_TRUE(pumpUntil(
            [&] { return portal.with([&] { return portal.sessionsMade == 1 && portal.bound[portal.lastSession].size() == 9; }); },
            15000));
        const QString session = portal.with([&] { return portal.lastSession; });
        const auto shortcuts = portal.with([&] { return portal.bound[session]; });
        EXPECT_EQ(shortcuts.at(QStringLiteral("hotkey-1")),
                  std::make_pair(QStringLiteral("Start / stop recording"), QStringLiteral("CTRL+ALT+LOGO+r")));
        EXPECT_EQ(shortcuts.at(QStringLiteral("hotkey-6")).second, QStringLiteral("CTRL+ALT+LOGO+4"));

        portal.activate(session, QStringLiteral("hotkey-1"));
        ASSERT_TRUE(pumpUntil([&] { return presses[HotKeys::Action::toggleRecording] == 1; }, 15000));
        // Another session's shortcut, an id we never bound, and a signal from anyone but the
        // portal press nothing.
        portal.activate(kPath + QStringLiteral("/session/other/s1"), QStringLiteral("hotkey-1"));
        portal.activate(session, QStringLiteral("hotkey-42"));
        QDBusConnection impostor = QDBusConnection::connectToBus(rig.busAddress(), QStringLiteral("impostor"));
        FakeShortcutsPortal::activateFrom(impostor, session, QStringLiteral("hotkey-3"));
        portal.activate(session, QStringLiteral("hotkey-2"));
        ASSERT_TRUE(pumpUntil([&] { return presses[HotKeys::Action::togglePause] == 1; }, 15000));
        EXPECT_EQ(presses, (std::map<HotKeys::Action, int>{{HotKeys::Action::toggleRecording, 1},
                                                            {HotKeys::Action::togglePause, 1}}));
        QDBusConnection::disconnectFromBus(QStringLiteral("impostor"));

        // A bare key is never handed to the desktop.
        EXPECT_FALSE(grabber->grab(200, 36, {}));

        // A new chord binds again in a fresh session; the old one is closed.
        hotKeys.set(HotKeys::Shortcut{16, HotKeys::Shortcut::control | HotKeys::Shortcut::option},
                    HotKeys::Action::toggleRecording);
        ASSERT_TRUE(pumpUntil(
            [&] { return portal.with([&] { return portal.sessionsMade == 2 && portal.bound[portal.lastSession].size() == 9; }); },
            15000));
        const QString next = portal.with([&] { return portal.lastSession; });
        EXPECT_EQ(portal.with([&] { return portal.closed; }), QStringList{session});
        EXPECT_EQ(portal.with([&] { return portal.bound[next].at(QStringLiteral("hotkey-1")).second; }),
                  QStringLiteral("CTRL+ALT+y"));
        portal.activate(session, QStringLiteral("hotkey-1"));
        portal.activate(next, QStringLiteral("hotkey-1"));
        ASSERT_TRUE(pumpUntil([&] { return presses[HotKeys::Action::toggleRecording] == 2; }, 15000));
        pumpUntil([] { return false; }, 200);
        EXPECT_EQ(presses[HotKeys::Action::toggleRecording], 2) << "the closed session presses nothing";
    }
    service.unregisterObject(kPath);
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
}

} // namespace
} // namespace vistrel
