#include "Vistrel/editor/session/EditorSession.h"

namespace vistrel {

void EditorSession::setSelection(const std::optional<Selection>& selection) {
    if (selection == selection_) return;
    selection_ = selection;
    setStageFocus(false);
    emit selectionChanged();
}

void EditorSession::setStageFocus(bool focus) {
    if (stageFocus_ == focus) return;
    stageFocus_ = focus;
    emit stageFocusChanged();
}

void EditorSession::setRangeSelection(const std::optional<TimeRange>& range) {
    if (rangeSelection_ == range) return;
    rangeSelection_ = range;
    emit rangeSelectionChanged();
}

void EditorSession::setStorySelection(const QSet<QUuid>& words) {
    if (storySelection_ == words) return;
    storySelection_ = words;
    emit storySelectionChanged();
}

void EditorSession::setPauseProposal(const std::optional<PauseProposal>& proposal) {
    if (proposal == pauseProposal_) return;
    ++pauseProposalToken_;
    pauseProposal_ = proposal;
    emit pauseProposalChanged();
}

void EditorSession::setCropEditing(bool editing) {
    if (cropEditing_ == editing) return;
    cropEditing_ = editing;
    emit cropEditingChanged();
}

void EditorSession::setNiloProposal(const std::optional<NiloProposal>& proposal) {
    if (proposal == niloProposal_) return;
    ++niloProposalToken_;
    niloProposal_ = proposal;
    emit assistantProposalChanged();
}

// The same text set again is a new notice: it is sent again.
void EditorSession::setMessage(const std::optional<QString>& message) {
    message_ = message;
    emit messageChanged();
}

} // namespace vistrel
