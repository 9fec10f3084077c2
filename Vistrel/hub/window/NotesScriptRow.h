#pragma once

#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/hub/NotesScripts.h"

class QMenu;

namespace vistrel {

class VButton;

// One of the teleprompter's scripts as a row: its title, its file (and whether the teleprompter
// shows it) and "Open in teleprompter"; its menu shows it in the file manager or moves it to the
// Trash. Drawn selected while the teleprompter shows it.
class NotesScriptRow : public VCard {
    Q_OBJECT
public:
    NotesScriptRow(const NotesScripts::Entry& entry, NotesScripts& scripts, std::function<void(const QString&)> reveal,
                   QWidget* parent = nullptr);

    const NotesScripts::Entry& entry() const { return entry_; }
    VButton* openButton() const { return open_; }
    QMenu* makeMenu(QWidget* parent);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    NotesScripts::Entry entry_;
    VButton* open_;
};

} // namespace vistrel
