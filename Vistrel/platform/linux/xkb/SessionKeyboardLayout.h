#pragma once

// The keyboard layout of the user's session, by the names xkbcommon builds a keymap from, where a
// client of a Wayland desktop cannot ask the display server: the XKB_DEFAULT_* variables (which
// wlroots compositors such as sway follow), else the desktop's own setting (GNOME's input
// sources, KDE's keyboard layouts), else the system's X11 layout that localed keeps. Each source
// is read by a pure function of its text, so tests give them made-up settings.

#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace vistrel::SessionKeyboardLayout {

struct Names {
    QString rules;
    QString model;
    QString layout;
    QString variant;
    QString options;
    bool operator==(const Names&) const = default;
};

// XKB_DEFAULT_RULES, _MODEL, _LAYOUT, _VARIANT and _OPTIONS; none without a layout among them.
std::optional<Names> fromEnvironment(const QProcessEnvironment& environment);
// GNOME's org.gnome.desktop.input-sources "sources" as gsettings prints it
// ("[('xkb', 'de+nodeadkeys'), ('ibus', 'anthy')]"): the first keyboard layout of the list.
std::optional<Names> fromGnomeSources(const QString& printed);
// KDE's kxkbrc: the first of its layouts, when KDE manages them (Use=true).
std::optional<Names> fromKdeConfig(const QString& path);
// localed's X11Layout, X11Model, X11Variant and X11Options on the system bus.
std::optional<Names> fromLocaled();

// The session's layout from the first source that names one, for the desktop XDG_CURRENT_DESKTOP
// names; none leaves the standard US layout.
std::optional<Names> find(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

} // namespace vistrel::SessionKeyboardLayout
