#pragma once

// The ask box's answer to a take request, as runs of text: the type's and the look's names are
// strong runs, everything else plain. Names stay plain text in their runs, so a name typed or
// imported with markup in it is shown as typed and never read as markup.

#include "VistrelCore/inputs/HubIntent.h"
#include "VistrelCore/library/ProjectType.h"

#include <QCoreApplication>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

class HubReply {
    Q_DECLARE_TR_FUNCTIONS(HubReply)
public:
    struct Run {
        QString text;
        bool strong = false;
        bool operator==(const Run&) const = default;
    };

    // The type the reply names, or none when no current type has its id.
    static std::optional<ProjectType> type(const HubIntent& intent, const std::vector<ProjectType>& types);
    // `preset` answers a preset by id, or the default preset when there is none with it.
    static std::vector<Run> runs(const HubIntent& intent, const std::vector<ProjectType>& types,
                                 const std::function<RecordingPreset(const QString&)>& preset,
                                 const std::optional<QString>& draftNote = std::nullopt);
    static QString plainText(const std::vector<Run>& runs);
    // "a 16:9 video", "a 9:16 video and a 1:1 version".
    static QString shortSummary(const ProjectType& type);
};

} // namespace vistrel
