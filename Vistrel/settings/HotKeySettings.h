#pragma once

// A section of shortcut rows: each action's title, a warning when another application holds its
// chord (the desktop refused the grab), and the recorder that rebinds it; "Restore defaults"
// gives only these actions their default chords again. Where the desktop lets no application
// watch for chords, each row gives instead the command to bind in the desktop's own settings.

#include "Vistrel/services/HotKeys.h"

#include <QWidget>

class QVBoxLayout;

#include <map>
#include <vector>

namespace vistrel {

class DesktopShortcutRow;
class ShortcutRecorder;
class SymbolView;

class HotKeySettings : public QWidget {
    Q_OBJECT
public:
    HotKeySettings(HotKeys& hotKeys, const QString& title, std::vector<HotKeys::Action> actions,
                   QWidget* parent = nullptr);

    ShortcutRecorder* recorder(HotKeys::Action action) const;
    // Whether the action's row shows the conflict warning.
    bool showsConflict(HotKeys::Action action) const;
    // The command the action's row gives; empty where chords are recorded instead.
    QString desktopCommand(HotKeys::Action action) const;

private:
    void addDesktopShortcutRows(QVBoxLayout* column);
    void refreshConflicts();

    HotKeys& hotKeys_;
    std::vector<HotKeys::Action> actions_;
    std::map<HotKeys::Action, ShortcutRecorder*> recorders_;
    std::map<HotKeys::Action, SymbolView*> warnings_;
    std::map<HotKeys::Action, DesktopShortcutRow*> commandRows_;
};

} // namespace vistrel
