#include "Vistrel/hub/window/ScriptRow.h"

#include "Vistrel/design/controls/NamedActionsAccessible.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace vistrel {

ScriptRow::ScriptRow(const ScriptLibrary::Entry& entry, Actions actions, QWidget* parent)
    : VCard(VCardLook{.radius = 12}, parent), entry_(entry), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("hub.script.row"));
    setAccessibleName(entry.title());
    auto* row = new QHBoxLayout(this);
    const int shadow = VCard::shadowRoom(ThemeContext::of(this));
    row->setContentsMargins(12, 12, 12 + shadow, 12 + shadow);
    row->setSpacing(12);
    row->addWidget(new SymbolView(QStringLiteral("note.text"), 16, VColor::gold, this));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new VLabel(entry.title(), {.size = 13, .weight = QFont::DemiBold}, this));
    const QString detail =
        entry.script ? tr("%1 · %n steps", nullptr, int(entry.script->steps.size())).arg(entry.fileName)
                     : tr("%1 · %2").arg(entry.fileName, entry.problem);
    auto* second = new VLabel(detail, {.size = 11.5, .color = entry.script ? VColor::faint : VColor::coral}, this);
    second->setObjectName(QStringLiteral("hub.script.detail"));
    texts->addWidget(second);
    row->addLayout(texts, 1);
    run_ = new VButton(tr("Run"), {.kind = VButton::Kind::ghost, .size = VButton::Size::compact,
                                   .symbol = QStringLiteral("play.fill")},
                       this);
    run_->setObjectName(QStringLiteral("hub.script.run"));
    run_->setEnabled(entry.script.has_value());
    run_->setToolTip(tr("Record while Vistrel performs the steps"));
    connect(run_, &QAbstractButton::clicked, this, [this] {
        if (entry_.script && actions_.run) actions_.run(*entry_.script);
    });
    row->addWidget(run_);

    const auto named = [this](const QString& text, std::function<void()> run) {
        auto* action = new QAction(text, this);
        connect(action, &QAction::triggered, this, std::move(run));
        addAction(action);
    };
    named(tr("Edit in Text Editor"), [this] { if (actions_.edit) actions_.edit(entry_.path); });
    named(tr("Show in File Manager"), [this] { if (actions_.reveal) actions_.reveal(entry_.path); });
    named(tr("Move to Trash"), [this] { if (actions_.trash) actions_.trash(entry_); });
    exposeNamedActions(this);
}

QMenu* ScriptRow::makeMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("hub.script.menu"));
    const QList<QAction*> own = actions();
    for (qsizetype i = 0; i < own.size(); ++i) {
        if (i == own.size() - 1) menu->addSeparator();
        menu->addAction(own[i]);
    }
    return menu;
}

void ScriptRow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = makeMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace vistrel
