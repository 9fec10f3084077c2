#pragma once

// Hot keys through the desktop portal's GlobalShortcuts interface, for Wayland desktops that
// offer it: one session, every wanted chord bound in one BindShortcuts request with its
// description and preferred trigger ("CTRL+ALT+LOGO+r"), and each Activated signal of our session
// reported as a press. The desktop decides: it may ask the user, give an action other keys, or
// bind nothing, so a grab only says the chord was handed over. A change of the wanted chords
// binds them again in a fresh session, since a session's shortcuts are bound once. Bare keys are
// not handed to the desktop. Keys are named by the US layout.
//
// Main thread only; nothing here waits for the portal.

#include "Vistrel/platform/HotKeyGrabber.h"

#include <QDBusObjectPath>
#include <QString>
#include <QVariantMap>

#include <map>
#include <memory>

namespace vistrel {

class XkbKeyboardLayout;

class GlobalShortcutsPortal final : public HotKeyGrabber {
    Q_OBJECT
public:
    // Whether the session bus (named by DBUS_SESSION_BUS_ADDRESS now) has a portal offering
    // GlobalShortcuts.
    static bool isAvailable();

    explicit GlobalShortcutsPortal(QObject* parent = nullptr);
    ~GlobalShortcutsPortal() override;

    Reach reach() const override { return Reach::desktopBound; }
    void describe(std::uint32_t id, const QString& description) override;
    bool grab(std::uint32_t id, std::uint32_t keyCode, KeyNames::Modifiers modifiers) override;
    void release(std::uint32_t id) override;
    std::uint32_t keysym(std::uint32_t keyCode) const override;
    std::optional<std::uint32_t> keyCodeForScanCode(std::uint32_t scanCode) const override;

    // The shortcut ids of our session as the desktop knows them: "hotkey-<id>".
    static QString shortcutID(std::uint32_t id);

private slots:
    void response(uint code, const QVariantMap& results);
    void activated(const QDBusObjectPath& session, const QString& shortcut, qulonglong timestamp,
                   const QVariantMap& options);

private:
    enum class Step { idle, creating, binding };

    void scheduleBind();
    void bind();
    void createSession();
    void bindShortcuts();
    void closeSession();
    void send(const QString& method, QVariantList arguments, QVariantMap options);
    void stopListening();
    void failed(const QString& what);

    QString connectionName_;
    std::unique_ptr<XkbKeyboardLayout> layout_;
    std::map<std::uint32_t, QString> triggers_;
    std::map<std::uint32_t, QString> descriptions_;
    QString sessionHandle_;
    bool sessionBound_ = false;
    QString requestPath_;
    Step step_ = Step::idle;
    bool bindQueued_ = false;
    bool bindAgain_ = false;
};

} // namespace vistrel
