#pragma once

// The command that runs one hot key's action in the running application, for desktops that let
// no application grab chords (Wayland without a shortcuts portal): the user binds the desktop's
// own shortcut to "vistrel-app --shortcut toggle-recording". The launch hands the action to the
// running instance over the user-only single-instance socket, so it is trusted as a hot key is:
// it never comes from a link, which a web page could open.

#include "Vistrel/services/HotKeys.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace vistrel::ShortcutCommand {

inline const QString flag = QStringLiteral("--shortcut");

// "toggle-recording", "shot-area", …; stable, as users keep them in their desktop's settings.
QString name(HotKeys::Action action);
std::optional<HotKeys::Action> action(QStringView name);

// What the launch hands the running instance: "shortcut:<name>".
QString message(HotKeys::Action action);
std::optional<HotKeys::Action> fromMessage(QStringView message);

// The command line to bind: `program` (quoted for a shell where it needs it), the flag, the name.
QString commandLine(const QString& program, HotKeys::Action action);

} // namespace vistrel::ShortcutCommand
