#include "Vistrel/editor/editing/TranscriptEditing.h"

#include "Vistrel/editor/EditorModel.h"

#include "Vistrel/editor/DurationLabel.h"

#include "VistrelCore/engine/PauseActivity.h"
#include "VistrelCore/engine/PauseFinder.h"
#include "VistrelCore/engine/TranscriptEditor.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr double silencePadding = 0.35;
constexpr double clickReach = 1.5;

} // namespace

void TranscriptEditing::setWordsDeleted(Project& project, bool deleted, const QSet<QUuid>& ids) {
    if (!project.transcript) return;
    for (Transcript::Word& word : project.transcript->words)
        if (ids.contains(word.id)) word.deleted = deleted;
    TranscriptEditor::applyWordCuts(*project.transcript, project.timeline);
}

void TranscriptEditing::removeSilences(double minimumSeconds) {
    if (!document().project().transcript) {
        session().setMessage(tr("Transcribe first to find silences."));
        return;
    }
    if (refusedWhileBlocked()) return;
    const PauseActivity activity = PauseActivity::windows(document().log());
    const std::vector<QuietGap> gaps =
        PauseFinder::wordGaps(*document().project().transcript, document().project().sourceDuration);
    const std::vector<TimeRange> ranges =
        PauseFinder::cuts(gaps, minimumSeconds, silencePadding, &activity).cuts;
    document().edit(tr("Remove silences"), EditorDocument::retime, [&ranges](Project& project) {
        TranscriptEditor::applySilenceCuts(ranges, project.timeline);
    });
    double saved = 0;
    for (const TimeRange& range : ranges)
        saved += range.duration();
    session().setMessage(tr("%n pauses shortened", nullptr, int(ranges.size())) + QStringLiteral(" \u00B7 ") +
                         tr("%1 saved").arg(durationLabel(saved)));
}

TranscriptEditing::LabelledClicks TranscriptEditing::labelledClicks() {
    return document().derived<LabelledClicks>(QStringLiteral("labelledClicks"), [this] {
        // Sorted by reference: a click carries its element's texts, and moving whole clicks
        // around in the sort costs more than copying each one once.
        std::vector<const ClickEvent*> labelled;
        for (const ClickEvent& click : document().log().clicks)
            if (click.element && click.element->label && !click.element->label->isEmpty())
                labelled.push_back(&click);
        std::stable_sort(labelled.begin(), labelled.end(),
                         [](const ClickEvent* a, const ClickEvent* b) { return a->t < b->t; });
        auto clicks = std::make_shared<std::vector<ClickEvent>>();
        clicks->reserve(labelled.size());
        for (const ClickEvent* click : labelled)
            clicks->push_back(*click);
        return LabelledClicks(std::move(clicks));
    });
}

std::optional<QString> TranscriptEditing::zoomTargetLabel(const ZoomSegment& zoom) {
    return zoomTargetLabel(*labelledClicks(), zoom);
}

std::optional<QString> TranscriptEditing::zoomTargetLabel(const std::vector<ClickEvent>& clicks,
                                                          const ZoomSegment& zoom) {
    const double s = zoom.range.start;
    const double e = zoom.range.end;
    auto at = std::upper_bound(clicks.begin(), clicks.end(), s - clickReach,
                               [](double t, const ClickEvent& click) { return t < click.t; });
    const ClickEvent* kept = nullptr;
    const double last = std::max(e, s + clickReach);
    for (; at != clicks.end() && at->t <= last; ++at) {
        const bool candidate = std::abs(at->t - s) < clickReach || (at->t >= s && at->t < e);
        if (candidate && (!kept || std::abs(at->t - s) < std::abs(kept->t - s))) kept = &*at;
    }
    if (!kept) return std::nullopt;
    return kept->element->label->trimmed();
}

QHash<QUuid, QString> TranscriptEditing::zoomTargets() {
    return document().derived<QHash<QUuid, QString>>(QStringLiteral("zoomTargets"), [this] {
        const LabelledClicks clicks = labelledClicks();
        QHash<QUuid, QString> targets;
        for (const ZoomSegment& zoom : document().project().timeline.zooms)
            if (const std::optional<QString> label = zoomTargetLabel(*clicks, zoom))
                targets.insert(zoom.id, *label);
        return targets;
    });
}

} // namespace vistrel
