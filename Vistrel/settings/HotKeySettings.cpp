#include "Vistrel/settings/HotKeySettings.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/symbols/SymbolView.h"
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
    column->addWidget(
        new VLabel(tr("Shortcuts work in any app. Vistrel's own shortcuts are never shown in your "
                      "videos or guides."),
                   VLabel::hint(), this));
    connect(&hotKeys_, &HotKeys::conflictsChanged, this, &HotKeySettings::refreshConflicts);
    refreshConflicts();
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
