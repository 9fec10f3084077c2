#include "Vistrel/platform/linux/portal/GlobalShortcutsPortal.h"

#include "Vistrel/platform/linux/xkb/XkbKeyboardLayout.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTimer>

#include <xkbcommon/xkbcommon.h>

#include <atomic>

namespace vistrel {

namespace {

Q_LOGGING_CATEGORY(shortcutsLog, "vistrel.shortcuts", QtWarningMsg)

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
constexpr int kCallTimeoutMs = 20'000;

// One entry of the a(sa{sv}) the portal takes: an id and its properties.
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

QString connectionName() {
    static std::atomic<int> next = 0;
    return QStringLiteral("vistrel-shortcuts-%1").arg(next++);
}

QDBusConnection sessionBus(const QString& name) {
    return QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), name);
}

QString token() { return QStringLiteral("vistrel%1").arg(QRandomGenerator::global()->generate()); }

// The trigger as the desktop portal writes it: modifiers, then the key's keysym name.
QString trigger(std::uint32_t keysym, KeyNames::Modifiers modifiers) {
    char name[64] = {};
    if (keysym == 0 || xkb_keysym_get_name(keysym, name, sizeof name) <= 0) return {};
    QStringList parts;
    if (modifiers.control) parts << QStringLiteral("CTRL");
    if (modifiers.alt) parts << QStringLiteral("ALT");
    if (modifiers.shift) parts << QStringLiteral("SHIFT");
    if (modifiers.super) parts << QStringLiteral("LOGO");
    parts << QString::fromLatin1(name);
    return parts.join(u'+');
}

} // namespace

} // namespace vistrel

Q_DECLARE_METATYPE(vistrel::PortalShortcut)

namespace vistrel {

bool GlobalShortcutsPortal::isAvailable() {
    const QString name = connectionName();
    bool available = false;
    {
        QDBusConnection bus = sessionBus(name);
        if (bus.isConnected()) {
            QDBusMessage get = QDBusMessage::createMethodCall(
                kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
            get << kShortcuts << QStringLiteral("version");
            const QDBusMessage reply = bus.call(get, QDBus::Block, kCallTimeoutMs);
            available = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                        reply.arguments().constFirst().value<QDBusVariant>().variant().toUInt() >= 1;
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return available;
}

GlobalShortcutsPortal::GlobalShortcutsPortal(QObject* parent)
    : HotKeyGrabber(parent), connectionName_(connectionName()), layout_(XkbKeyboardLayout::usLayout()) {
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    // QtDBus finds a slot's parameter types by name, and the object path's name is known only once
    // registered: without it the connection below fails, and no press ever arrives.
    qRegisterMetaType<QDBusObjectPath>();
    QDBusConnection bus = sessionBus(connectionName_);
    // Only the portal's own name may press our keys: QtDBus matches the signal's sender to the
    // service's owner.
    if (!bus.connect(kService, kPath, kShortcuts, QStringLiteral("Activated"), this,
                     SLOT(activated(QDBusObjectPath, QString, qulonglong, QVariantMap))))
        qCWarning(shortcutsLog) << "could not listen to the desktop's shortcuts portal";
}

GlobalShortcutsPortal::~GlobalShortcutsPortal() {
    closeSession();
    QDBusConnection::disconnectFromBus(connectionName_);
}

QString GlobalShortcutsPortal::shortcutID(std::uint32_t id) {
    return QStringLiteral("hotkey-%1").arg(id);
}

void GlobalShortcutsPortal::describe(std::uint32_t id, const QString& description) {
    descriptions_[id] = description;
}

bool GlobalShortcutsPortal::grab(std::uint32_t id, std::uint32_t keyCode, KeyNames::Modifiers modifiers) {
    release(id);
    // A bare key bound desktop-wide would take that key from every application.
    if (!modifiers.control && !modifiers.alt && !modifiers.super) return false;
    const QString wanted = trigger(keysym(keyCode), modifiers);
    if (wanted.isEmpty()) return false;
    for (const auto& [otherID, other] : triggers_)
        if (other == wanted) return false;
    triggers_[id] = wanted;
    scheduleBind();
    return true;
}

void GlobalShortcutsPortal::release(std::uint32_t id) {
    if (triggers_.erase(id) > 0) scheduleBind();
}

std::uint32_t GlobalShortcutsPortal::keysym(std::uint32_t keyCode) const {
    return layout_ ? layout_->keysym(keyCode) : 0;
}

std::optional<std::uint32_t> GlobalShortcutsPortal::keyCodeForScanCode(std::uint32_t scanCode) const {
    // Qt's native scan code on Wayland is the XKB key code, as on X11.
    return layout_ ? layout_->keyCode(scanCode) : std::nullopt;
}

// The nine actions register one after another at launch: they go to the desktop together.
void GlobalShortcutsPortal::scheduleBind() {
    if (std::exchange(bindQueued_, true)) return;
    QTimer::singleShot(0, this, &GlobalShortcutsPortal::bind);
}

void GlobalShortcutsPortal::bind() {
    bindQueued_ = false;
    if (step_ != Step::idle) {
        bindAgain_ = true;
        return;
    }
    if (sessionBound_) closeSession();
    if (triggers_.empty()) return;
    if (sessionHandle_.isEmpty()) createSession();
    else bindShortcuts();
}

void GlobalShortcutsPortal::createSession() {
    step_ = Step::creating;
    send(QStringLiteral("CreateSession"), {}, {{QStringLiteral("session_handle_token"), token()}});
}

void GlobalShortcutsPortal::bindShortcuts() {
    step_ = Step::binding;
    QList<PortalShortcut> shortcuts;
    for (const auto& [id, wanted] : triggers_) {
        const auto description = descriptions_.find(id);
        shortcuts.append({shortcutID(id),
                          {{QStringLiteral("description"),
                            description == descriptions_.end() ? shortcutID(id) : description->second},
                           {QStringLiteral("preferred_trigger"), wanted}}});
    }
    send(QStringLiteral("BindShortcuts"),
         {QVariant::fromValue(QDBusObjectPath(sessionHandle_)), QVariant::fromValue(shortcuts), QString()}, {});
}

void GlobalShortcutsPortal::closeSession() {
    if (sessionHandle_.isEmpty()) return;
    QDBusConnection bus(connectionName_);
    bus.call(QDBusMessage::createMethodCall(kService, sessionHandle_, QStringLiteral("org.freedesktop.portal.Session"),
                                            QStringLiteral("Close")),
             QDBus::NoBlock);
    sessionHandle_.clear();
    sessionBound_ = false;
}

// Calls `method` with a fresh handle token; its answer comes as the Response of the request
// object, whose path is known before the call so the answer cannot be missed.
void GlobalShortcutsPortal::send(const QString& method, QVariantList arguments, QVariantMap options) {
    QDBusConnection bus(connectionName_);
    if (!bus.isConnected()) return failed(QStringLiteral("no session bus"));
    const QString handle = token();
    options.insert(QStringLiteral("handle_token"), handle);
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    requestPath_ = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, handle);
    bus.connect(kService, requestPath_, kRequest, QStringLiteral("Response"), this, SLOT(response(uint, QVariantMap)));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kShortcuts, method);
    arguments.append(options);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, method] {
        watcher->deleteLater();
        if (watcher->isError()) failed(method + QStringLiteral(": ") + watcher->error().message());
    });
}

void GlobalShortcutsPortal::stopListening() {
    if (requestPath_.isEmpty()) return;
    QDBusConnection(connectionName_)
        .disconnect(kService, requestPath_, kRequest, QStringLiteral("Response"), this,
                    SLOT(response(uint, QVariantMap)));
    requestPath_.clear();
}

void GlobalShortcutsPortal::failed(const QString& what) {
    qCWarning(shortcutsLog).noquote() << "the desktop's shortcuts portal failed:" << what;
    stopListening();
    step_ = Step::idle;
    bindAgain_ = false;
}

void GlobalShortcutsPortal::response(uint code, const QVariantMap& results) {
    stopListening();
    const Step answered = std::exchange(step_, Step::idle);
    if (code != 0) {
        // 1: the user declined; 2: the desktop failed. The keys stay unbound until they change.
        qCWarning(shortcutsLog) << "the desktop did not bind the shortcuts, answer" << code;
        bindAgain_ = false;
        return;
    }
    if (answered == Step::creating) {
        const QVariant handle = results.value(QStringLiteral("session_handle"));
        sessionHandle_ = handle.canConvert<QDBusObjectPath>() && handle.metaType() == QMetaType::fromType<QDBusObjectPath>()
                             ? handle.value<QDBusObjectPath>().path()
                             : handle.toString();
        if (sessionHandle_.isEmpty()) return failed(QStringLiteral("no session"));
        bindShortcuts();
        return;
    }
    sessionBound_ = true;
    if (std::exchange(bindAgain_, false)) bind();
}

void GlobalShortcutsPortal::activated(const QDBusObjectPath& session, const QString& shortcut, qulonglong,
                                      const QVariantMap&) {
    if (sessionHandle_.isEmpty() || session.path() != sessionHandle_) return;
    for (const auto& [id, wanted] : triggers_)
        if (shortcutID(id) == shortcut) return emit pressed(id);
}

} // namespace vistrel
