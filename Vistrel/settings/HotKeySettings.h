#pragma once

// A section of shortcut rows: each action's title, a warning when another application holds its
// chord (the desktop refused the grab), and the recorder that rebinds it; "Restore defaults"
// gives only these actions their default chords again.

#include "Vistrel/services/HotKeys.h"

#include <QWidget>

#include <map>
#include <vector>

namespace vistrel {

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

private:
    void refreshConflicts();

    HotKeys& hotKeys_;
    std::vector<HotKeys::Action> actions_;
    std::map<HotKeys::Action, ShortcutRecorder*> recorders_;
    std::map<HotKeys::Action, SymbolView*> warnings_;
};

} // namespace vistrel
