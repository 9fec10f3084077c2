#pragma once

#include "Vistrel/hub/window/HubPage.h"
#include "Vistrel/hub/window/ScriptRow.h"

class QVBoxLayout;

namespace vistrel {

class HubModel;
class VLabel;
struct HubDialogs;

// The recording scripts of the Scripts folder, narrowed by the Hub's search: each can be run
// (Vistrel records while it performs the steps), edited, shown in the file manager or moved to
// the Trash. New script writes a small example and opens it in the text editor.
class ScriptsPage : public HubPage {
    Q_OBJECT
public:
    ScriptsPage(HubModel& hub, const HubDialogs& dialogs, std::function<void(const RecordingScript&)> run,
                QWidget* parent = nullptr);

    QList<ScriptRow*> rows() const;
    VLabel* emptyLine() const { return empty_; }
    void createScript();

private:
    void refresh();

    HubModel& hub_;
    const HubDialogs& dialogs_;
    ScriptRow::Actions actions_;
    QVBoxLayout* list_;
    VLabel* empty_;
};

} // namespace vistrel
