#include "Vistrel/settings/HotKeySettings.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/settings/DesktopShortcutRow.h"
#include "Vistrel/settings/SettingsRows.h"
#include "Vistrel/settings/ShortcutRecorder.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

HotKeySettings::HotKeySettings(HotKeys& hotKeys, const QString& title, std::vector<HotKeys::Action> actions,
                               QWidget* parent)
    : QWidget(parent), hotKeys_(hotKeys), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("settings.hotkeys"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new VSectionHeader(title, {}, {}, nullptr, this));
    if (hotKeys_.reach() == HotKeyGrabber::Reach::none) {
        addDesktopShortcutRows(column);
        return;
    }
    const QString conflictText = tr("Another app already uses this shortcut. Pick a different one.");
    for (const HotKeys::Action action : actions_) {
        auto* row = new QHBoxLayout;
        row->addWidget(new VLabel(HotKeys::title(action), SettingsRows::labelFont(13), VColor::text, this),
                       1);
        auto* warning =
            new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 16, VColor::warning, this);
        warning->setObjectName(QStringLiteral("settings.hotkey.conflict.%1").arg(std::uint32_t(action)));
        warning->setToolTip(conflictText);
        row->addWidget(warning, 0, Qt::AlignVCenter);
        auto* recorder = new ShortcutRecorder(hotKeys_, action, this);
        row->addWidget(recorder, 0, Qt::AlignVCenter);
        column->addLayout(row);
        recorders_[action] = recorder;
        warnings_[action] = warning;
    }
    auto* restore =
        SettingsRows::smallButton(tr("Restore defaults"), QStringLiteral("settings.hotkeys.restore"), this);
    restore->setAccessibleName(tr("Restore default shortcuts"));
    connect(restore, &QAbstractButton::clicked, this, [this] { hotKeys_.resetToDefault(actions_); });
    column->addWidget(restore, 0, Qt::AlignLeft);
    const QString hint =
        hotKeys_.reach() == HotKeyGrabber::Reach::desktopBound
            ? tr("Shortcuts work in any app. Your desktop may ask you to confirm them, and you can change "
                 "them in its keyboard settings. Vistrel's own shortcuts are never shown in your videos or "
                 "guides.")
            : tr("Shortcuts work in any app. Vistrel's own shortcuts are never shown in your videos or guides.");
    column->addWidget(new VLabel(hint, VLabel::hint(), this));
    connect(&hotKeys_, &HotKeys::conflictsChanged, this, &HotKeySettings::refreshConflicts);
    refreshConflicts();
}

// Where the desktop lets no application watch for chords, its own keyboard settings can still run
// a command: each row gives the command of its action.
void HotKeySettings::addDesktopShortcutRows(QVBoxLayout* column) {
    auto* note = new VLabel(
        tr("This desktop doesn't let apps set shortcuts of their own. To use one, add a custom shortcut in "
           "your desktop's keyboard settings and give it the command below."),
        VLabel::Options{.size = 12, .overflow = VLabel::Overflow::wrap}, this);
    note->setObjectName(QStringLiteral("settings.hotkeys.desktopNote"));
    column->addWidget(note);
    for (const HotKeys::Action action : actions_) {
        auto* row = new DesktopShortcutRow(action, this);
        column->addWidget(row);
        commandRows_[action] = row;
    }
}

QString HotKeySettings::desktopCommand(HotKeys::Action action) const {
    const auto found = commandRows_.find(action);
    return found == commandRows_.end() ? QString() : found->second->command();
}

ShortcutRecorder* HotKeySettings::recorder(HotKeys::Action action) const {
    const auto found = recorders_.find(action);
    return found == recorders_.end() ? nullptr : found->second;
}

bool HotKeySettings::showsConflict(HotKeys::Action action) const {
    const auto found = warnings_.find(action);
    return found != warnings_.end() && !found->second->isHidden();
}

void HotKeySettings::refreshConflicts() {
    for (const auto& [action, warning] : warnings_)
        warning->setHidden(!hotKeys_.conflicts().contains(action));
}

} // namespace vistrel
