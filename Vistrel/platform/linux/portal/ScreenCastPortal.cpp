#include "Vistrel/platform/linux/portal/ScreenCastPortal.h"

#include "Vistrel/capture/ScreenAccessError.h"

#include "VistrelCore/support/UserFacingError.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTimer>

#include <atomic>

namespace vistrel {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenCast = QStringLiteral("org.freedesktop.portal.ScreenCast");
constexpr int kStepTimeoutMs = 20'000;

constexpr std::uint32_t kMonitorBit = 1, kWindowBit = 2;
constexpr std::uint32_t kHiddenBit = 1, kEmbeddedBit = 2, kMetadataBit = 4;
constexpr std::uint32_t kPersistUntilRevoked = 2;

QString unavailableText() {
    return ScreenCastPortal::tr("The desktop offers no screen recording portal. Install xdg-desktop-portal with the "
                          "portal of your desktop (for example xdg-desktop-portal-gnome, -kde or -wlr).");
}

QString token() { return QStringLiteral("vistrel%1").arg(QRandomGenerator::global()->generate()); }

// The portal's answer to one request, delivered as the Request object's Response signal.
class ResponseWaiter : public QObject {
    Q_OBJECT
public:
    std::optional<std::uint32_t> code;
    QVariantMap results;
    QEventLoop loop;

public slots:
    void response(uint answer, const QVariantMap& values) {
        code = answer;
        results = values;
        loop.quit();
    }
};

std::optional<std::uint32_t> property(QDBusConnection& bus, const QString& name) {
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kScreenCast << name;
    const QDBusMessage reply = bus.call(get, QDBus::Block, kStepTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toUInt();
}

// Calls `method` with a fresh handle token in its options (the last argument) and waits for the
// Response of the request it names.
QVariantMap request(QDBusConnection& bus, const QString& method, QVariantList arguments, QVariantMap options,
                    int timeoutMs) {
    const QString handle = token();
    options.insert(QStringLiteral("handle_token"), handle);
    // The request object's path is known before the call, so its answer cannot be missed.
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, handle);
    ResponseWaiter waiter;
    bus.connect(kService, path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"), &waiter,
                SLOT(response(uint, QVariantMap)));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kScreenCast, method);
    arguments.append(options);
    call.setArguments(arguments);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kStepTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        bus.disconnect(kService, path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"),
                       &waiter, SLOT(response(uint, QVariantMap)));
        throw ScreenAccessError(ScreenCastPortal::tr("The desktop's screen recording portal failed: %1").arg(reply.errorMessage()));
    }
    if (!waiter.code) {
        QTimer::singleShot(timeoutMs, &waiter.loop, &QEventLoop::quit);
        waiter.loop.exec();
    }
    bus.disconnect(kService, path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"), &waiter,
                   SLOT(response(uint, QVariantMap)));
    if (!waiter.code)
        throw ScreenAccessError(ScreenCastPortal::tr("The desktop's screen recording portal didn't answer."));
    // A cancel in the sharing dialog was the user's choice; anything else keeps the screen from us.
    if (const std::optional<QString> problem = ScreenCastPortal::responseProblem(*waiter.code)) {
        if (*waiter.code == 1) throw UserFacingError(*problem);
        throw ScreenAccessError(*problem);
    }
    return waiter.results;
}

std::optional<QPoint> pairOf(const QVariant& value) {
    if (!value.canConvert<QDBusArgument>()) return std::nullopt;
    const QDBusArgument argument = value.value<QDBusArgument>();
    int a = 0, b = 0;
    argument.beginStructure();
    argument >> a >> b;
    argument.endStructure();
    return QPoint(a, b);
}

// The first stream of Start's answer: a(ua{sv}).
std::optional<ScreenCastPortal::Stream> firstStream(const QVariant& streams) {
    if (!streams.canConvert<QDBusArgument>()) return std::nullopt;
    const QDBusArgument argument = streams.value<QDBusArgument>();
    std::optional<ScreenCastPortal::Stream> first;
    argument.beginArray();
    while (!argument.atEnd()) {
        std::uint32_t node = 0;
        QVariantMap properties;
        argument.beginStructure();
        argument >> node >> properties;
        argument.endStructure();
        if (first) continue;
        first = ScreenCastPortal::Stream{};
        first->nodeID = node;
        first->position = pairOf(properties.value(QStringLiteral("position")));
        if (const std::optional<QPoint> size = pairOf(properties.value(QStringLiteral("size"))))
            first->size = QSize(size->x(), size->y());
    }
    argument.endArray();
    return first;
}

} // namespace

// A connection of its own to the session bus named by the environment now (the shared one keeps
// the address seen first in the process); the portal ties the session to it.
QString connectionName() {
    static std::atomic<int> next = 0;
    return QStringLiteral("vistrel-screencast-%1").arg(next++);
}

ScreenCastPortal::ScreenCastPortal(SettingsSuite* settings)
    : connectionName_(vistrel::connectionName()), settings_(settings) {}

ScreenCastPortal::~ScreenCastPortal() {
    {
        QDBusConnection bus(connectionName_);
        if (!sessionHandle_.isEmpty() && bus.isConnected()) {
            QDBusMessage close = QDBusMessage::createMethodCall(
                kService, sessionHandle_, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close"));
            bus.call(close, QDBus::Block, kStepTimeoutMs);
        }
    }
    QDBusConnection::disconnectFromBus(connectionName_);
}

std::optional<QString> ScreenCastPortal::responseProblem(std::uint32_t code) {
    switch (code) {
    case 0: return std::nullopt;
    case 1: return ScreenCastPortal::tr("Recording was cancelled in the desktop's screen sharing dialog.");
    case 2:
        return ScreenCastPortal::tr("The desktop's screen sharing failed, so nothing was recorded. The desktop "
                                    "portal's log says why (“journalctl --user -u xdg-desktop-portal” and the unit of "
                                    "your desktop's own portal, such as xdg-desktop-portal-wlr); try again, or sign "
                                    "in to an X11 session.");
    }
    return ScreenCastPortal::tr("The desktop didn't allow recording the screen.");
}

bool ScreenCastPortal::isAvailable() {
    const QString name = vistrel::connectionName();
    bool available = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), name);
        available = bus.isConnected() && property(bus, QStringLiteral("AvailableSourceTypes")).value_or(0) != 0;
    }
    QDBusConnection::disconnectFromBus(name);
    return available;
}

ScreenCastPortal::Stream ScreenCastPortal::start(Source source) {
    QDBusConnection bus = QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), connectionName_);
    if (!bus.isConnected()) throw ScreenAccessError(unavailableText());
    const std::optional<std::uint32_t> sources = property(bus, QStringLiteral("AvailableSourceTypes"));
    if (!sources || *sources == 0) throw ScreenAccessError(unavailableText());
    const std::uint32_t wanted = source == Source::window ? kWindowBit : kMonitorBit;
    if (!(*sources & wanted))
        throw UserFacingError(source == Source::window
                                  ? ScreenCastPortal::tr("This desktop's screen recording portal can't record single windows. "
                                                   "Record the display or an area instead.")
                                  : ScreenCastPortal::tr("This desktop's screen recording portal can't record displays."));
    const std::uint32_t cursors = property(bus, QStringLiteral("AvailableCursorModes")).value_or(kHiddenBit);

    const QVariantMap created = request(bus, QStringLiteral("CreateSession"), {},
                                        {{QStringLiteral("session_handle_token"), token()}}, kStepTimeoutMs);
    sessionHandle_ = created.value(QStringLiteral("session_handle")).toString();
    if (sessionHandle_.isEmpty())
        throw ScreenAccessError(ScreenCastPortal::tr("The desktop's screen recording portal gave no session."));
    const QDBusObjectPath session(sessionHandle_);

    Stream stream;
    QVariantMap options{{QStringLiteral("types"), wanted}, {QStringLiteral("multiple"), false}};
    // The pointer travels beside the picture where the portal can send it, so the editor can draw,
    // hide or smooth it; otherwise it is drawn into the picture.
    const std::uint32_t cursor = (cursors & kMetadataBit) ? kMetadataBit : (cursors & kEmbeddedBit) ? kEmbeddedBit : kHiddenBit;
    stream.cursor = cursor == kMetadataBit ? CursorMode::metadata
                    : cursor == kEmbeddedBit ? CursorMode::embedded : CursorMode::hidden;
    options.insert(QStringLiteral("cursor_mode"), cursor);
    if (property(bus, QStringLiteral("version")).value_or(0) >= 4) {
        options.insert(QStringLiteral("persist_mode"), kPersistUntilRevoked);
        const QString kept = settings_ ? settings_->text(restoreTokenKey).value_or(QString()) : QString();
        if (!kept.isEmpty()) options.insert(QStringLiteral("restore_token"), kept);
    }
    request(bus, QStringLiteral("SelectSources"), {QVariant::fromValue(session)}, options, kStepTimeoutMs);

    const QVariantMap started =
        request(bus, QStringLiteral("Start"), {QVariant::fromValue(session), QString()}, {}, kChoiceTimeoutMs);
    const std::optional<Stream> chosen = firstStream(started.value(QStringLiteral("streams")));
    if (!chosen) throw ScreenAccessError(ScreenCastPortal::tr("The desktop's screen recording portal gave no stream."));
    const QString next = started.value(QStringLiteral("restore_token")).toString();
    if (settings_) {
        const QString kept = settings_->text(restoreTokenKey).value_or(QString());
        // Each token is good for one session: the portal hands out the next one.
        if (!next.isEmpty()) settings_->setText(restoreTokenKey, next);
        else if (!kept.isEmpty()) settings_->remove(restoreTokenKey);
    }
    stream.nodeID = chosen->nodeID;
    stream.position = chosen->position;
    stream.size = chosen->size;

    QDBusMessage open = QDBusMessage::createMethodCall(kService, kPath, kScreenCast, QStringLiteral("OpenPipeWireRemote"));
    open << QVariant::fromValue(session) << QVariantMap();
    const QDBusReply<QDBusUnixFileDescriptor> remote = bus.call(open, QDBus::Block, kStepTimeoutMs);
    if (!remote.isValid() || !remote.value().isValid())
        throw ScreenAccessError(ScreenCastPortal::tr("The desktop's screen recording portal gave no PipeWire connection."));
    remote_ = remote.value();
    return stream;
}

} // namespace vistrel

#include "ScreenCastPortal.moc"
