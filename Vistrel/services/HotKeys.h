#pragma once

// The application's system-wide shortcuts: nine actions that work whichever application is in
// front, each bound by default to Control+Alt+Super with a letter or digit, rebindable and
// cleared by the user and kept in the standard settings; and temporary bare keys that an
// operation holds while it runs (Return and Escape during a scrolling shot). A binding the
// desktop refuses is listed in `conflicts()`.
//
// Nothing is grabbed before `registerActions` (made once at launch, never under UI tests); until
// then `set` and `resetToDefault` only store. Handlers run on the event loop, one at a time,
// never inside the grabber's own event handling. Main thread only.
//
// Typical use by the shell:
//     HotKeys hotKeys(standardSettingsSuite(), backends.hotKeyGrabber());
//     hotKeys.registerActions({{HotKeys::Action::toggleRecording, [&] { recorder.toggle(); }}, …});
//     hotKeys.label(HotKeys::Action::shotArea);          // "Ctrl+Alt+Super+4"

#include "Vistrel/platform/HotKeyGrabber.h"
#include "VistrelCore/shots/ShotCaptureMode.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace vistrel {

class SettingsSuite;

class HotKeys : public QObject {
    Q_OBJECT
public:
    // Stored raw values; never renumber.
    enum class Action : std::uint32_t {
        toggleRecording = 1,
        togglePause = 2,
        discard = 3,
        showHUD = 4,
        shotDisplay = 5,
        shotArea = 6,
        shotWindow = 7,
        shotScrolling = 8,
        captureText = 9,
    };
    static constexpr std::array<Action, 9> allActions = {
        Action::toggleRecording, Action::togglePause, Action::discard,       Action::showHUD,     Action::shotDisplay,
        Action::shotArea,        Action::shotWindow,  Action::shotScrolling, Action::captureText,
    };
    // 1 to 9; none otherwise.
    static std::optional<Action> actionFromRawValue(std::uint32_t raw);
    // "Start / stop recording", …
    static QString title(Action action);
    // The hot key that takes a shot of `mode`; none for modes without one (from video, web page).
    static std::optional<Action> shotAction(ShotCaptureMode mode);

    // A key position (see KeyPositions.h; 15 is R) with a modifier mask in the stored format.
    struct Shortcut {
        static constexpr std::uint32_t command = 0x100; // Super
        static constexpr std::uint32_t shift = 0x200;
        static constexpr std::uint32_t option = 0x800; // Alt
        static constexpr std::uint32_t control = 0x1000;

        std::uint32_t keyCode = 0;
        std::uint32_t modifiers = 0;
        bool operator==(const Shortcut&) const = default;

        KeyNames::Modifiers keyModifiers() const;
        // Compact JSON {"keyCode":…,"modifiers":…}.
        QByteArray toJson() const;
        // An object with both members as unsigned 32-bit integers, in any order; none otherwise.
        static std::optional<Shortcut> fromJson(const QByteArray& json);
    };
    // Control+Alt+Super with the action's key.
    static Shortcut defaultShortcut(Action action);
    // "hotkey.<raw value>" in the standard settings: absent = the default, empty data = cleared,
    // JSON = that shortcut, anything else = the default.
    static QString settingsKey(Action action);
    // Temporary keys get the ids 100, 101, … in the order given.
    static constexpr std::uint32_t firstSessionID = 100;

    using Handler = std::function<void()>;

    // Reads the stored bindings; grabs nothing.
    HotKeys(std::shared_ptr<SettingsSuite> settings, std::shared_ptr<HotKeyGrabber> grabber,
            QObject* parent = nullptr);
    ~HotKeys() override;

    const std::map<Action, Shortcut>& bindings() const { return bindings_; }
    std::optional<Shortcut> binding(Action action) const;
    // How the desktop lets chords reach us (see HotKeyGrabber::Reach).
    HotKeyGrabber::Reach reach() const { return grabber_->reach(); }
    // Actions whose binding the desktop refused at their last registration.
    const std::set<Action>& conflicts() const { return conflicts_; }

    // Takes the handlers and grabs all nine bindings. Called once at launch.
    void registerActions(std::map<Action, Handler> handlers);
    // Grabs one action's current binding again (after releasing the old grab).
    void registerHotKey(Action action);
    // Stores the shortcut (none clears it and stays cleared after a restart) and grabs it again.
    void set(std::optional<Shortcut> shortcut, Action action);
    // Forgets the stored bindings of the actions and grabs their defaults.
    void resetToDefault(const std::vector<Action>& actions);

    // Grabs bare keys (no modifier) by key position until `unregisterSessionKeys`, replacing the
    // earlier ones; a key the desktop refuses is skipped silently.
    void registerSessionKeys(const std::vector<std::pair<std::uint32_t, Handler>>& keys);
    void unregisterSessionKeys();

    // Runs the handler of an action's id (1–9) or a temporary key's id; nothing for an unknown id.
    void fire(std::uint32_t id);

    // The binding as people read it ("Ctrl+Alt+Super+R"), or "—" without one.
    QString label(Action action) const;
    // The label as a hint to press it: "—" also where a press would not reach us (a desktop that
    // binds no chords for applications, or one that refused this binding).
    QString hint(Action action) const;
    static inline const QString noHint = QStringLiteral("—");
    // Exactly the chord text the input log records for the same key press.
    QString recordedChord(const Shortcut& shortcut) const;
    // The shared key name of the key at that position in the current layout; "?" without one.
    QString keyName(std::uint32_t keyCode) const;
    // The labels of every bound action: recorded chords equal to one of them are our own hot keys.
    QSet<QString> boundLabels() const;

    // The shortcut a key press in the shortcut recorder makes (the event's native scan code and
    // modifiers): none unless Control, Alt or Super is held.
    std::optional<Shortcut> shortcutFromKeyPress(std::uint32_t scanCode, Qt::KeyboardModifiers modifiers) const;

signals:
    void bindingsChanged();
    void conflictsChanged();

private:
    void setConflict(Action action, bool conflict);

    std::shared_ptr<SettingsSuite> settings_;
    std::shared_ptr<HotKeyGrabber> grabber_;
    std::map<Action, Shortcut> bindings_;
    std::set<Action> conflicts_;
    std::set<Action> grabbed_;
    std::map<Action, Handler> handlers_;
    bool installed_ = false;
    std::map<std::uint32_t, Handler> sessionHandlers_;
};

} // namespace vistrel
