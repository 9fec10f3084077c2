#include "Vistrel/settings/DesktopShortcutRow.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/services/ShortcutCommand.h"
#include "Vistrel/settings/SettingsRows.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

DesktopShortcutRow::DesktopShortcutRow(HotKeys::Action action, QWidget* parent, const QString& program)
    : QWidget(parent),
      command_(ShortcutCommand::commandLine(program.isEmpty() ? QCoreApplication::applicationFilePath() : program,
                                            action)) {
    const QString name = ShortcutCommand::name(action);
    setObjectName(QStringLiteral("settings.hotkey.command.") + name);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new VLabel(HotKeys::title(action), SettingsRows::labelFont(13), VColor::text, this));
    auto* command = new VLabel(command_,
                               VLabel::Options{.size = 11,
                                               .color = VColor::muted,
                                               .overflow = VLabel::Overflow::elideMiddle,
                                               .family = ThemeFonts::Family::mono},
                               this);
    command->setToolTip(command_);
    texts->addWidget(command);
    row->addLayout(texts, 1);
    VButton* copy = SettingsRows::smallButton(tr("Copy command"), QStringLiteral("settings.hotkey.copy.") + name, this);
    copy->setAccessibleName(tr("Copy the command for “%1”").arg(HotKeys::title(action)));
    connect(copy, &QAbstractButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(command_); });
    row->addWidget(copy, 0, Qt::AlignVCenter);
}

} // namespace vistrel
