#pragma once

#include "Vistrel/editor/editing/EditorCommands.h"

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

// Edits through the transcript and the clicks' labels: deleted words, silences, and the labels
// of the clicks zooms follow.
class TranscriptEditing final : public EditorCommands {
    Q_DECLARE_TR_FUNCTIONS(TranscriptEditing)
public:
    using LabelledClicks = std::shared_ptr<const std::vector<ClickEvent>>;

    explicit TranscriptEditing(EditorModel& model) : EditorCommands(model) {}

    // Sets `deleted` on the words with those ids and rebuilds the word cuts.
    static void setWordsDeleted(Project& project, bool deleted, const QSet<QUuid>& ids);
    // Cuts the middle of every quiet stretch between words longer than `minimumSeconds`,
    // replacing the earlier silence cuts.
    void removeSilences(double minimumSeconds);
    // The clicks on a named element, in time order.
    LabelledClicks labelledClicks();
    // The label of the click a zoom follows: the labelled click nearest its start.
    std::optional<QString> zoomTargetLabel(const ZoomSegment& zoom);
    QHash<QUuid, QString> zoomTargets();

private:
    static std::optional<QString> zoomTargetLabel(const std::vector<ClickEvent>& clicks,
                                                  const ZoomSegment& zoom);
};

} // namespace vistrel
