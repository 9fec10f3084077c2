#include "Vistrel/studio/tools/FollowEditor.h"

#include "Vistrel/editor/EditorModel.h"

#include <QWidget>

namespace vistrel {

void followEditor(QWidget* view, EditorModel& model, const std::function<void()>& refresh) {
    refresh();
    QObject::connect(&model.document(), &EditorDocument::projectChanged, view, refresh);
    // A refused edit leaves the project as it was: the control the user moved shows it again.
    QObject::connect(&model.document(), &EditorDocument::refused, view, refresh);
    QObject::connect(&model.session(), &EditorSession::selectionChanged, view, refresh);
    QObject::connect(&model.session(), &EditorSession::rangeSelectionChanged, view, refresh);
    QObject::connect(&model.session(), &EditorSession::pauseProposalChanged, view, refresh);
}

} // namespace vistrel
