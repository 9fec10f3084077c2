#pragma once

// One hot key's row where the desktop lets no application watch for chords: the action's title,
// the command its desktop shortcut should run, and a button that copies the command.

#include "Vistrel/services/HotKeys.h"

#include <QWidget>

namespace vistrel {

class DesktopShortcutRow : public QWidget {
    Q_OBJECT
public:
    // `program` is the application the command starts (this one when empty).
    DesktopShortcutRow(HotKeys::Action action, QWidget* parent = nullptr, const QString& program = {});

    const QString& command() const { return command_; }

private:
    QString command_;
};

} // namespace vistrel
