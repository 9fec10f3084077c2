#pragma once

#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/look/AnglePosition.h"
#include "VistrelCore/project/TimeRange.h"

#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

struct NiloProposal;
class Project;

// One change to the zooms that the assistant's waiting proposal would make, as the zoom lane
// marks it over its blocks.
struct ProposalMark {
    enum class Kind { removed, angled, added };

    Kind kind = Kind::added;
    TimeRange range; // output seconds of the live project
    QString label;   // "Proposed · 2.0×"; empty for removed zoom time
    QString help;
    QString accessibilityLabel;
    QString accessibilityId; // empty for removed zoom time
    // The new angle of an angled zoom, drawn as a badge before the label.
    std::optional<AnglePosition> angle;

    bool operator==(const ProposalMark&) const = default;
};

// What the timeline shows of the assistant's proposal before Apply: its cuts, which join the
// pause proposal's in red, and its zoom changes. All in output time of the live project, since
// the preview keeps the live timing.
struct TimelineProposalMarks {
    std::vector<TimeRange> shownCuts;
    std::vector<ProposalMark> zooms; // removed time, then angled, then added: the order they are drawn in

    // Nothing for no proposal.
    static TimelineProposalMarks build(const NiloProposal* proposal, const Project& live, const TimeMap& map);

    bool operator==(const TimelineProposalMarks&) const = default;
};

} // namespace vistrel
