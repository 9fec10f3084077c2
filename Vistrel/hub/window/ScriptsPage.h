#pragma once

#include "Vistrel/hub/window/HubPage.h"
#include "Vistrel/hub/window/NotesScriptRow.h"
#include "Vistrel/hub/window/ScriptRow.h"

class QVBoxLayout;

namespace vistrel {

class HubModel;
class VLabel;
struct HubDialogs;

// The Scripts page, narrowed by the Hub's search. First the teleprompter's scripts, read while
// recording: each opens in the teleprompter, shows in the file manager or goes to the Trash, and
// New script starts an empty one in the teleprompter (the section is left out where no
// teleprompter runs). Then the recording scripts of the Scripts folder: each can be run (Vistrel
// records while it performs the steps), edited, shown in the file manager or moved to the Trash;
// New recording script writes a small example and opens it in the text editor.
class ScriptsPage : public HubPage {
    Q_OBJECT
public:
    ScriptsPage(HubModel& hub, const HubDialogs& dialogs, std::function<void(const RecordingScript&)> run,
                QWidget* parent = nullptr);

    QList<NotesScriptRow*> notesRows() const;
    VLabel* notesEmptyLine() const { return notesEmpty_; }
    QList<ScriptRow*> rows() const;
    VLabel* emptyLine() const { return empty_; }
    void createRecordingScript();

private:
    void refresh();
    void refreshNotes();

    HubModel& hub_;
    const HubDialogs& dialogs_;
    ScriptRow::Actions actions_;
    QVBoxLayout* notesList_ = nullptr;
    VLabel* notesEmpty_ = nullptr;
    QVBoxLayout* list_;
    VLabel* empty_;
};

} // namespace vistrel
