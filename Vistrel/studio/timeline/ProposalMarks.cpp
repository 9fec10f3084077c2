#include "Vistrel/studio/timeline/ProposalMarks.h"

#include "Vistrel/editor/NiloProposal.h"
#include "Vistrel/studio/timeline/TimelineLanes.h"
#include "Vistrel/studio/timeline/TimelineTexts.h"

#include "VistrelCore/look/AngleResolver.h"
#include "VistrelCore/project/Project.h"

#include <QCoreApplication>

#include <algorithm>

namespace vistrel {
namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("vistrel::TimelineProposalMarks", text);
}

} // namespace

TimelineProposalMarks TimelineProposalMarks::build(const NiloProposal* proposal, const Project& live,
                                                   const TimeMap& map) {
    TimelineProposalMarks marks;
    if (!proposal) return marks;
    marks.shownCuts = proposal->shownCuts;

    // Zoom time that goes: removed zooms whole, and what a changed zoom no longer covers.
    std::vector<TimeRange> removed;
    for (const ZoomSegment& zoom : proposal->zoomsRemoved) removed.push_back(zoom.range);
    for (const ZoomSegment& changed : proposal->zoomsChanged) {
        const auto current = std::find_if(live.timeline.zooms.begin(), live.timeline.zooms.end(),
                                          [&changed](const ZoomSegment& zoom) { return zoom.id == changed.id; });
        if (current == live.timeline.zooms.end()) continue;
        for (const TimeRange& part : current->range.subtracting(changed.range)) removed.push_back(part);
    }
    for (const TimeRange& source : removed) {
        const TimeRange output = TimelineLanes::outputRange(map, source);
        marks.zooms.push_back({ProposalMark::Kind::removed, output, {}, {},
                               tr("Zoom Nilo would remove, ") + TimelineTexts::timeRangeText(output.start, output.end)});
    }

    const auto mark = [&map](ProposalMark::Kind kind, const ZoomSegment& zoom, const QString& title,
                             const QString& help) {
        const TimeRange output = TimelineLanes::outputRange(map, zoom.range);
        const QString prefix = kind == ProposalMark::Kind::angled ? QStringLiteral("timeline.proposedAngle.")
                                                                  : QStringLiteral("timeline.proposedZoom.");
        return ProposalMark{kind,
                            output,
                            tr("Proposed · ") + title,
                            help,
                            tr("Proposed zoom, ") + title + QStringLiteral(", ") +
                                TimelineTexts::timeRangeText(output.start, output.end),
                            prefix + zoom.id.toString(QUuid::WithoutBraces).toUpper()};
    };
    // Angles resolve over the proposal's own zooms and look, as the preview shows them.
    const QHash<QUuid, ZoomAngle> angles =
        AngleResolver::angles(proposal->project.timeline.zooms, proposal->project.look().angles);
    for (const ZoomSegment& zoom : proposal->zoomsAngled) {
        const AnglePosition position = angles.value(zoom.id).position;
        const QString title = TimelineTexts::scaleText(zoom.scale) + QStringLiteral(" · ") + AnglePositions::title(position);
        ProposalMark angled = mark(ProposalMark::Kind::angled, zoom, title, tr("Nilo would change this zoom's angle"));
        angled.angle = position;
        marks.zooms.push_back(std::move(angled));
    }
    for (const ZoomSegment& zoom : proposal->zoomsAdded) {
        const QString title = TimelineTexts::scaleText(zoom.scale);
        marks.zooms.push_back(mark(ProposalMark::Kind::added, zoom, title,
                                   tr("Proposed · ") + title + tr(": Nilo would add this zoom")));
    }
    return marks;
}

} // namespace vistrel
