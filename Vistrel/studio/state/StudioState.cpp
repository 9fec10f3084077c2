#include "Vistrel/studio/state/StudioState.h"

#include "Vistrel/editor/EditorModel.h"

namespace vistrel {

StudioState::StudioState(QObject* parent) : QObject(parent) {
    connect(&assistant_, &NiloAssistant::changed, this, &StudioState::changed);
}

void StudioState::setTab(StudioTab tab) {
    if (tab_ == tab) return;
    tab_ = tab;
    emit changed();
}

void StudioState::setSheet(const std::optional<StudioSheet>& sheet) {
    if (sheet_ == sheet) return;
    sheet_ = sheet;
    emit changed();
}

void StudioState::setToast(const std::optional<StudioToast>& toast) {
    if (toast_ == toast) return;
    toast_ = toast;
    emit changed();
}

void StudioState::setAskText(const QString& text) {
    if (askText_ == text) return;
    askText_ = text;
    emit changed();
}

void StudioState::open(StudioTool tool) {
    tab_ = StudioTab::tools;
    tool_ = tool;
    if (const std::optional<StudioSheet> sheet = StudioTools::sheet(tool)) sheet_ = sheet;
    emit changed();
}

void StudioState::closeTool() {
    if (!tool_) return;
    tool_.reset();
    emit changed();
}

void StudioState::showPanel(const std::optional<Selection>& selection, bool isProp) {
    if (!selection) return;
    StudioTool tool = StudioTool::overlays;
    switch (selection->kind) {
    case Selection::Kind::zoom:
        tool = StudioTool::zoom;
        break;
    case Selection::Kind::mask:
        tool = StudioTool::overlays;
        break;
    case Selection::Kind::annotation:
        if (isProp) return setTab(StudioTab::props);
        tool = StudioTool::overlays;
        break;
    case Selection::Kind::layout:
        tool = StudioTool::layout;
        break;
    case Selection::Kind::cut:
    case Selection::Kind::speed:
        tool = StudioTool::cut;
        break;
    }
    tab_ = StudioTab::tools;
    tool_ = tool;
    emit changed();
}

std::optional<QUuid> StudioState::addVersion(AspectRatio aspect, EditorModel& model) {
    const QString previous = model.document().project().currentVersion().displayName();
    const QString label = enumText(aspect);
    QUuid added;
    const bool changedProject = model.document().edit(tr("Add %1 version").arg(label), [&](Project& project) {
        added = project.addVersion(aspect, Project::VersionSelection::selectNew);
    });
    if (!changedProject) return std::nullopt;
    setToast(StudioToast{QUuid::createUuid(),
                         tr("%1 ready. %2 is kept as it was.").arg(shapeTitle(aspect), previous),
                         model.document().revision(), std::nullopt});
    return added;
}

bool StudioState::canUndo(const StudioToast& toast, const EditorModel& model) const {
    if (toast.entryID && assistant_.entry(*toast.entryID)) return assistant_.canUndo(*toast.entryID, model);
    return toast.undoRevision && *toast.undoRevision == model.document().revision() && model.document().canUndo();
}

bool StudioState::undo(const StudioToast& toast, EditorModel& model) {
    const bool undoable = canUndo(toast, model);
    if (undoable && toast.entryID && assistant_.entry(*toast.entryID))
        assistant_.undo(*toast.entryID, model);
    else if (undoable)
        model.document().undo();
    if (toast_ && toast_->id == toast.id) setToast(std::nullopt);
    return undoable;
}

void StudioState::close(EditorModel& model) {
    assistant_.close(model);
    sheet_.reset();
    toast_.reset();
    emit changed();
}

QString StudioState::shapeTitle(AspectRatio aspect) {
    switch (aspect) {
    case AspectRatio::r16x9:
        return tr("Landscape 16:9");
    case AspectRatio::r9x16:
        return tr("Vertical");
    case AspectRatio::r1x1:
        return tr("Square");
    case AspectRatio::r4x5:
        return tr("Portrait 4:5");
    case AspectRatio::r4x3:
        return tr("Classic 4:3");
    case AspectRatio::source:
        return tr("The recording's own shape");
    }
    return {};
}

} // namespace vistrel
