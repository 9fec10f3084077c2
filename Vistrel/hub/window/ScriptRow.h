#pragma once

#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/hub/ScriptLibrary.h"

#include <functional>

class QMenu;

namespace vistrel {

class VButton;

// One recording script as a row: its name, its file and steps (or why it cannot run), and Run.
// Its menu edits it in the text editor, shows it in the file manager or moves it to the Trash.
class ScriptRow : public VCard {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const RecordingScript&)> run;
        std::function<void(const QString& path)> edit;
        std::function<void(const QString& path)> reveal;
        std::function<void(const ScriptLibrary::Entry&)> trash;
    };

    ScriptRow(const ScriptLibrary::Entry& entry, Actions actions, QWidget* parent = nullptr);

    const ScriptLibrary::Entry& entry() const { return entry_; }
    VButton* runButton() const { return run_; }
    QMenu* makeMenu(QWidget* parent);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    ScriptLibrary::Entry entry_;
    Actions actions_;
    VButton* run_;
};

} // namespace vistrel
