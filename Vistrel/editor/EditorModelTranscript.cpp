// Transcript and guide jobs: transcription, filler words and silences, the labels of the clicks
// zooms follow, the generated title and chapters, and the guide built from the clicks.

#include "Vistrel/editor/EditorModel.h"

#include "Vistrel/editor/DurationLabel.h"

#include "Render/audio/NarrationTranscription.h"
#include "VistrelCore/engine/PauseActivity.h"
#include "VistrelCore/engine/PauseFinder.h"
#include "VistrelCore/engine/TranscriptEditor.h"
#include "VistrelCore/guides/GuideBuilder.h"
#include "VistrelCore/guides/MetaGenerator.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr double silencePadding = 0.35;
constexpr double clickReach = 1.5;

} // namespace

void EditorModel::transcribe(std::function<void()> then) {
    const std::shared_ptr<Transcriber> transcriber = environment_.transcriber;
    const QString narration = narrationURL();
    const QLocale locale;
    startJob(
        tr("Transcribing on this computer\u2026"),
        [transcriber, narration, locale, then = std::move(then)](const JobControl& control) -> JobCommit {
            if (!transcriber) throw Transcriber::Failure::unavailable();
            Transcript fresh = NarrationTranscription::transcribe(
                *transcriber, narration, locale, [&control](double f) { control.reportProgress(f); },
                control.stopToken());
            control.throwIfCancelled();
            TranscriptEditor::markFillers(fresh);
            return [fresh = std::move(fresh), locale, then](EditorModel& model) mutable {
                model.commitTranscript(std::move(fresh), locale, then);
            };
        });
}

void EditorModel::commitTranscript(Transcript fresh, const QLocale& requested,
                                   const std::function<void()>& then) {
    if (const std::optional<QString> reason = editingBlockedReason()) {
        setMessage(reason);
        return;
    }
    edit(tr("Transcribe"), retime, [&fresh](Project& project) {
        Transcript transcript = fresh;
        TranscriptEditor::carryEdits(project.transcript, transcript, project.timeline);
        project.transcript = std::move(transcript);
    });
    const qsizetype count = qsizetype(fresh.words.size());
    QString text = count > 0 ? tr("Transcribed %1 words with %2.").arg(count).arg(fresh.engine)
                             : tr("No speech was found.");
    if (const std::optional<QString> note = Transcriber::fallbackNote(fresh.language, requested))
        text += QLatin1Char(' ') + *note;
    setMessage(text);
    if (count > 0 && then) then();
}

void EditorModel::setWordsDeleted(Project& project, bool deleted, const QSet<QUuid>& ids) {
    if (!project.transcript) return;
    for (Transcript::Word& word : project.transcript->words)
        if (ids.contains(word.id)) word.deleted = deleted;
    TranscriptEditor::applyWordCuts(*project.transcript, project.timeline);
}

void EditorModel::removeSilences(double minimumSeconds) {
    if (!project_.transcript) {
        setMessage(tr("Transcribe first to find silences."));
        return;
    }
    if (const std::optional<QString> reason = editingBlockedReason()) {
        setMessage(reason);
        return;
    }
    const PauseActivity activity = PauseActivity::windows(log_);
    const std::vector<QuietGap> gaps = PauseFinder::wordGaps(*project_.transcript, project_.sourceDuration);
    const std::vector<TimeRange> ranges =
        PauseFinder::cuts(gaps, minimumSeconds, silencePadding, &activity).cuts;
    edit(tr("Remove silences"), retime,
         [&ranges](Project& project) { TranscriptEditor::applySilenceCuts(ranges, project.timeline); });
    double saved = 0;
    for (const TimeRange& range : ranges)
        saved += range.duration();
    setMessage(tr("%1 pauses shortened").arg(ranges.size()) + QStringLiteral(" \u00B7 ") +
               tr("%1 saved").arg(durationLabel(saved)));
}

EditorModel::LabelledClicks EditorModel::labelledClicks() {
    return derived<LabelledClicks>(QStringLiteral("labelledClicks"), [this] {
        auto clicks = std::make_shared<std::vector<ClickEvent>>();
        for (const ClickEvent& click : log_.clicks)
            if (click.element && click.element->label && !click.element->label->isEmpty())
                clicks->push_back(click);
        std::stable_sort(clicks->begin(), clicks->end(),
                         [](const ClickEvent& a, const ClickEvent& b) { return a.t < b.t; });
        return LabelledClicks(std::move(clicks));
    });
}

std::optional<QString> EditorModel::zoomTargetLabel(const ZoomSegment& zoom) {
    return zoomTargetLabel(*labelledClicks(), zoom);
}

std::optional<QString> EditorModel::zoomTargetLabel(const std::vector<ClickEvent>& clicks,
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

QHash<QUuid, QString> EditorModel::zoomTargets() {
    return derived<QHash<QUuid, QString>>(QStringLiteral("zoomTargets"), [this] {
        const LabelledClicks clicks = labelledClicks();
        QHash<QUuid, QString> targets;
        for (const ZoomSegment& zoom : project_.timeline.zooms)
            if (const std::optional<QString> label = zoomTargetLabel(*clicks, zoom))
                targets.insert(zoom.id, *label);
        return targets;
    });
}

void EditorModel::generateTitle() {
    const Project project = project_;
    const InputLog log = log_;
    startJob(tr("Writing title and chapters\u2026"), [project, log](const JobControl& control) -> JobCommit {
        // No language model runs on this computer: the built-in rules write the texts.
        VideoMeta meta;
        meta.title = MetaGenerator::title(log, project.transcript, project.name);
        meta.description = MetaGenerator::description(project.transcript, project.guide);
        meta.chapters = MetaGenerator::meta(log, project.transcript, project.guide, project.sourceDuration);
        control.throwIfCancelled();
        return [meta](EditorModel& model) {
            model.edit(tr("Generate title"), [&meta](Project& p) { p.meta = meta; });
        };
    });
}

void EditorModel::buildGuide(bool polish) {
    const Guide guide = GuideBuilder::guide(log_, project_);
    startJob(tr("Building the guide\u2026"), [guide, polish](const JobControl& control) -> JobCommit {
        control.throwIfCancelled();
        return [guide, polish](EditorModel& model) {
            if (const std::optional<QString> reason = model.editingBlockedReason()) {
                model.setMessage(reason);
                return;
            }
            model.edit(tr("Build guide"), [&guide](Project& p) { p.guide = guide; });
            // Without a language model every step keeps the wording the clicks gave it.
            if (polish && !guide.steps.empty())
                model.setMessage(tr("Built the guide; the steps kept their original wording."));
        };
    });
}

} // namespace vistrel
