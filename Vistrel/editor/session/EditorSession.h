#pragma once

#include "Vistrel/editor/EditorSelection.h"
#include "Vistrel/editor/NiloProposal.h"
#include "Vistrel/editor/PauseProposal.h"

#include "VistrelCore/project/TimeRange.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>

namespace vistrel {

// What the editor window shows around the project, kept apart from it: the selections, the pause
// and assistant proposals, the crop editor, the stage's keyboard focus and the message. None of it is saved or
// undone. Each field has its own signal, sent only when it changes. Main thread only.
class EditorSession final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const std::optional<Selection>& selection() const { return selection_; }
    // A new selection also takes the keyboard away from the stage.
    void setSelection(const std::optional<Selection>& selection);
    bool stageFocus() const { return stageFocus_; }
    void setStageFocus(bool focus);
    const std::optional<TimeRange>& rangeSelection() const { return rangeSelection_; }
    void setRangeSelection(const std::optional<TimeRange>& range);
    // The transcript words selected in the story tab.
    const QSet<QUuid>& storySelection() const { return storySelection_; }
    void setStorySelection(const QSet<QUuid>& words);
    const std::optional<PauseProposal>& pauseProposal() const { return pauseProposal_; }
    void setPauseProposal(const std::optional<PauseProposal>& proposal);
    // Moves on with every new proposal.
    std::int64_t pauseProposalToken() const { return pauseProposalToken_; }
    bool cropEditing() const { return cropEditing_; }
    void setCropEditing(bool editing);
    // The assistant's plan waiting for Apply; the player previews it and the timeline marks it.
    const std::optional<NiloProposal>& niloProposal() const { return niloProposal_; }
    void setNiloProposal(const std::optional<NiloProposal>& proposal);
    bool hasAssistantProposal() const { return niloProposal_.has_value(); }
    // Moves on with every different assistant proposal.
    std::int64_t niloProposalToken() const { return niloProposalToken_; }
    const std::optional<QString>& message() const { return message_; }
    void setMessage(const std::optional<QString>& message);

signals:
    void selectionChanged();
    void stageFocusChanged();
    void rangeSelectionChanged();
    void storySelectionChanged();
    void pauseProposalChanged();
    void cropEditingChanged();
    void assistantProposalChanged();
    void messageChanged();

private:
    std::optional<Selection> selection_;
    bool stageFocus_ = false;
    std::optional<TimeRange> rangeSelection_;
    QSet<QUuid> storySelection_;
    std::optional<PauseProposal> pauseProposal_;
    std::int64_t pauseProposalToken_ = 0;
    bool cropEditing_ = false;
    std::optional<NiloProposal> niloProposal_;
    std::int64_t niloProposalToken_ = 0;
    std::optional<QString> message_;
};

} // namespace vistrel
