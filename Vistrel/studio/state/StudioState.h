#pragma once

#include "Vistrel/editor/EditorSelection.h"
#include "Vistrel/studio/assistant/NiloAssistant.h"
#include "Vistrel/studio/state/StudioTool.h"

#include "VistrelCore/look/AspectRatio.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>

namespace vistrel {

class EditorModel;

// The one transient notice shown on the stage; with `undoRevision` it offers Undo, which takes
// back exactly the edit that made that revision, and with `entryID` the assistant entry's Undo.
struct StudioToast {
    QUuid id = QUuid::createUuid();
    QString text;
    std::optional<std::int64_t> undoRevision;
    std::optional<QUuid> entryID;
    bool operator==(const StudioToast&) const = default;
};

// The view state of one Studio window: which side-panel tab and tool are shown, which sheet is
// open, the toast, and the top bar's ask text. It holds no editor model; operations that need the
// project take it as an argument. Main thread only.
class StudioState final : public QObject {
    Q_OBJECT
public:
    explicit StudioState(QObject* parent = nullptr);

    StudioTab tab() const { return tab_; }
    void setTab(StudioTab tab);
    const std::optional<StudioTool>& tool() const { return tool_; }
    const std::optional<StudioSheet>& sheet() const { return sheet_; }
    void setSheet(const std::optional<StudioSheet>& sheet);
    const std::optional<StudioToast>& toast() const { return toast_; }
    void setToast(const std::optional<StudioToast>& toast);
    // The assistant: its history, the request being planned and the proposal waiting for Apply.
    NiloAssistant& assistant() { return assistant_; }
    const NiloAssistant& assistant() const { return assistant_; }
    bool working() const { return assistant_.working(); }
    const QString& askText() const { return askText_; }
    void setAskText(const QString& text);

    // Shows the tool's panel in the Tools tab; guide, privacy and clips also present their sheet.
    void open(StudioTool tool);
    // Back to the Tools tab's home: no tool open.
    void closeTool();
    // Shows the panel that edits what was just selected; nothing for no selection.
    void showPanel(const std::optional<Selection>& selection, bool isProp);
    // Adds a version of `aspect` framed from the current one, makes it current and says so in a
    // toast whose Undo removes it; answers the new version's id.
    std::optional<QUuid> addVersion(AspectRatio aspect, EditorModel& model);
    // Undoes the toast's edit while it is still the newest one; answers whether it did.
    bool undo(const StudioToast& toast, EditorModel& model);
    bool canUndo(const StudioToast& toast, const EditorModel& model) const;
    // The window is going away: stops the assistant's request, drops its proposal and what only
    // this window showed.
    void close(EditorModel& model);

    // The title of an output shape in the version toast.
    static QString shapeTitle(AspectRatio aspect);

signals:
    // Sent after every change of a field.
    void changed();

private:
    StudioTab tab_ = StudioTab::nilo;
    std::optional<StudioTool> tool_;
    std::optional<StudioSheet> sheet_;
    std::optional<StudioToast> toast_;
    NiloAssistant assistant_{*this};
    QString askText_;
};

} // namespace vistrel
