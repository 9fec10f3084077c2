#include "Vistrel/hub/window/NotesScriptRow.h"

#include "Vistrel/design/controls/NamedActionsAccessible.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace vistrel {

NotesScriptRow::NotesScriptRow(const NotesScripts::Entry& entry, NotesScripts& scripts,
                               std::function<void(const QString&)> reveal, QWidget* parent)
    : VCard(VCardLook{.selected = entry.url == scripts.currentFile(), .radius = 12}, parent), entry_(entry) {
    setObjectName(QStringLiteral("hub.script.row"));
    setAccessibleName(entry.title);
    auto* row = new QHBoxLayout(this);
    const int shadow = VCard::shadowRoom(ThemeContext::of(this));
    row->setContentsMargins(12, 12, 12 + shadow, 12 + shadow);
    row->setSpacing(12);
    row->addWidget(new SymbolView(QStringLiteral("note.text"), 16, VColor::gold, this));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new VLabel(entry.title, {.size = 13, .weight = QFont::DemiBold}, this));
    const QString file = QFileInfo(entry.url).fileName();
    const bool current = entry.url == scripts.currentFile();
    auto* second = new VLabel(current ? tr("%1 · in the teleprompter").arg(file) : file,
                              {.size = 11.5, .color = VColor::faint}, this);
    second->setObjectName(QStringLiteral("hub.script.detail"));
    texts->addWidget(second);
    row->addLayout(texts, 1);
    open_ = new VButton(tr("Open in teleprompter"), {.kind = VButton::Kind::ghost, .size = VButton::Size::compact},
                        this);
    open_->setObjectName(QStringLiteral("hub.script.open"));
    connect(open_, &QAbstractButton::clicked, this, [&scripts, url = entry.url] { scripts.open(url); });
    row->addWidget(open_);

    const auto named = [this](const QString& text, std::function<void()> run) {
        auto* action = new QAction(text, this);
        connect(action, &QAction::triggered, this, std::move(run));
        addAction(action);
    };
    named(tr("Show in File Manager"), [reveal = std::move(reveal), url = entry.url] { if (reveal) reveal(url); });
    // Queued: the list, and this row with it, is rebuilt once the script has gone.
    named(tr("Move to Trash"), [&scripts, url = entry.url] {
        QMetaObject::invokeMethod(&scripts, [&scripts, url] { scripts.moveToTrash(url); }, Qt::QueuedConnection);
    });
    exposeNamedActions(this);
}

QMenu* NotesScriptRow::makeMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("hub.script.menu"));
    for (QAction* action : actions()) menu->addAction(action);
    return menu;
}

void NotesScriptRow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = makeMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace vistrel
