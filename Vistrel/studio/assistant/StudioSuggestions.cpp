#include "Vistrel/studio/assistant/StudioSuggestions.h"

#include "Vistrel/brands/CatalogNames.h"
#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/editor/DurationLabel.h"
#include "Vistrel/editor/EditorModel.h"

#include "VistrelCore/engine/PauseFinder.h"
#include "VistrelCore/engine/ProjectZooms.h"
#include "VistrelCore/engine/TranscriptEditor.h"
#include "VistrelCore/look/CameraStyle.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace vistrel::StudioSuggestions {
namespace {

QString tr(const char* text, int count = -1) {
    return QCoreApplication::translate("vistrel::StudioSuggestions", text, nullptr, count);
}

NiloCall call(const char* tool, std::map<QString, NiloValue> arguments = {}) {
    return NiloCall{QString::fromLatin1(tool), std::move(arguments)};
}

StudioSuggestion offer(const QString& prefix, const QString& text, const QString& request, std::vector<NiloCall> calls) {
    return {prefix + text, text, tr("Preview"), request, std::move(calls)};
}

QString label(const ClickEvent& click) {
    return click.element && click.element->label ? click.element->label->trimmed() : QString();
}

} // namespace

std::vector<TimeRange> remainingPauses(EditorModel& model) {
    EditorDocument& document = model.document();
    return document.derived<std::vector<TimeRange>>(QStringLiteral("remainingPauses.gentle"), [&document] {
        const Project& project = document.project();
        if (!project.transcript || project.transcript->words.empty()) return std::vector<TimeRange>{};
        const PauseActivity activity = PauseActivity::windows(document.log());
        return PauseFinder::find(project, nullptr, PausePreset::gentle, &activity).ranges;
    });
}

int remainingFillers(EditorModel& model) {
    EditorDocument& document = model.document();
    return document.derived<int>(QStringLiteral("remainingFillers"), [&document] {
        if (!document.project().transcript) return 0;
        Transcript transcript = *document.project().transcript;
        TranscriptEditor::markFillers(transcript);
        return int(std::count_if(transcript.words.begin(), transcript.words.end(),
                                 [](const Transcript::Word& word) { return word.isFiller && !word.deleted; }));
    });
}

std::optional<StudioSuggestion> tidy(EditorModel& model) {
    const Project& project = model.document().project();
    if (!project.transcript) {
        if (!project.media.microphone && !project.media.voiceover) return std::nullopt;
        return StudioSuggestion{QStringLiteral("transcribe"),
                                tr("Nilo: transcribe your narration to find pauses and filler words?"), tr("Transcribe"),
                                tr("Transcribe my narration"), {call("transcribe")}};
    }
    double pauses = 0;
    for (const TimeRange& range : remainingPauses(model)) pauses += range.end - range.start;
    const int fillers = remainingFillers(model);
    const bool long_ = pauses >= 1;
    if (!long_ && fillers == 0) return std::nullopt;
    QStringList parts;
    if (long_) parts << tr("%1 of pauses").arg(durationLabel(pauses));
    if (fillers > 0) parts << tr("%n filler words", int(fillers));
    const QString text = tr("Nilo: %1. Tidy them up?").arg(QLocale().createSeparatedList(parts));
    const NiloCall pauseCall = call("remove_pauses", {{QStringLiteral("preset"), NiloValue("gentle")}});
    if (long_ && fillers > 0)
        return offer(QStringLiteral("tidy:"), text, tr("Cut the long pauses and filler words"), {pauseCall, call("remove_fillers")});
    if (long_) return offer(QStringLiteral("tidy:"), text, tr("Cut the long pauses"), {pauseCall});
    return offer(QStringLiteral("tidy:"), text, tr("Cut the filler words"), {call("remove_fillers")});
}

std::optional<StudioSuggestion> slowEdges(EditorModel& model) {
    EditorDocument& document = model.document();
    const std::optional<SlowEdges> edges = document.derived<std::optional<SlowEdges>>(
        QStringLiteral("slowEdges"), [&document] { return PauseFinder::slowEdges(document.project(), document.log()); });
    if (!edges || (!edges->trimStart && !edges->trimEnd)) return std::nullopt;
    QStringList pieces;
    if (edges->trimStart) pieces << tr("%1 at the start").arg(durationLabel(edges->start));
    if (edges->trimEnd) pieces << tr("%1 at the end").arg(durationLabel(edges->end));
    const QString description = QLocale().createSeparatedList(pieces);
    if (edges->trimStart && edges->trimEnd)
        return offer(QStringLiteral("trim:"), tr("Nilo: a slow start and end. Trim %1?").arg(description),
                     tr("Trim a slow start and end"), {call("trim_edges")});
    if (edges->trimEnd)
        return offer(QStringLiteral("trim:"), tr("Nilo: a slow end. Trim %1?").arg(description), tr("Trim a slow end"),
                     {call("trim_edges", {{QStringLiteral("start"), NiloValue(false)}})});
    return offer(QStringLiteral("trim:"), tr("Nilo: a slow start. Trim %1?").arg(description), tr("Trim a slow start"),
                 {call("trim_edges", {{QStringLiteral("end"), NiloValue(false)}})});
}

std::optional<StudioSuggestion> camera(EditorModel& model) {
    const CameraClearance::Result clearance = model.clearance().result();
    if (clearance.covered.empty()) return std::nullopt;
    const CoveredClick& first = clearance.covered.front();
    const QString what = label(first.click).isEmpty() ? tr("your click") : QStringLiteral("“%1”").arg(label(first.click));
    const qsizetype more = qsizetype(clearance.covered.size()) - 1;
    const QString opening = more == 0 ? tr("Nilo: the camera covers %1 at %2.").arg(what, clockText(first.outputTime))
                                      : tr("Nilo: the camera covers %1 at %2 and %n more clicks.", int(more))
                                            .arg(what, clockText(first.outputTime));
    if (clearance.anchor) {
        const QString text = opening + u' ' +
                             tr("Move it to the %1?").arg(CatalogNames::localizedName(*clearance.anchor).toLower());
        return offer(QStringLiteral("camera:"), text, tr("Move the camera clear of my clicks"),
                     {call("move_camera", {{QStringLiteral("anchor"), NiloValue(enumText(*clearance.anchor))}})});
    }
    // Hide the camera around each covered click, spans that touch merged.
    const Project& project = model.document().project();
    std::vector<double> times;
    for (const CoveredClick& covered : clearance.covered) times.push_back(covered.click.t);
    std::stable_sort(times.begin(), times.end());
    std::vector<TimeRange> spans;
    for (double t : times) {
        const double start = std::max(t - 0.5, 0.0);
        const double end = std::max(start, std::min(t + 1.5, project.sourceDuration));
        if (!spans.empty() && start <= spans.back().end)
            spans.back().end = std::max(spans.back().end, end);
        else
            spans.emplace_back(start, end);
    }
    const TimeMap map = model.document().timeMap();
    std::vector<NiloCall> calls;
    for (const TimeRange& span : spans)
        calls.push_back(call("set_layout", {{QStringLiteral("layout"), NiloValue("screenOnly")},
                                            {QStringLiteral("start"), NiloValue(map.outputTime(span.start))},
                                            {QStringLiteral("end"), NiloValue(map.outputTime(span.end))}}));
    return offer(QStringLiteral("camera:"), opening + u' ' + tr("Hide it while you click?"),
                 tr("Hide the camera while I click"), std::move(calls));
}

std::optional<StudioSuggestion> zoom(EditorModel& model) {
    EditorDocument& document = model.document();
    const Project& project = document.project();
    if (!project.autoZoom.enabled || project.zoomsPaused.value_or(false) || !document.logLoaded()) return std::nullopt;
    const std::vector<ClickEvent> clicks = document.derived<std::vector<ClickEvent>>(
        QStringLiteral("unzoomedClicks"),
        [&document] { return ProjectZooms::clicksWithoutZoom(document.project(), document.log().clicks); });
    if (clicks.empty()) return std::nullopt;
    const QString time = clockText(document.timeMap().outputTime(clicks.front().t));
    const QString name = label(clicks.front());
    const auto count = static_cast<long long>(clicks.size());
    QString text;
    if (count == 1)
        text = name.isEmpty() ? tr("Nilo: your click at %1 has no zoom. Add one?").arg(time)
                              : tr("Nilo: your click on “%1” at %2 has no zoom. Add one?").arg(name, time);
    else
        text = name.isEmpty() ? tr("Nilo: %n clicks have no zoom, the first at %1. Add them?", int(count)).arg(time)
                              : tr("Nilo: %n clicks have no zoom, the first on “%1” at %2. Add them?", int(count))
                                    .arg(name, time);
    return offer(QStringLiteral("zoom:"), text, tr("Zoom on the clicks with no zoom"), {call("zoom_clicks")});
}

std::vector<StudioSuggestion> all(EditorModel& model) {
    std::vector<StudioSuggestion> result;
    for (auto builder : {tidy, slowEdges, camera, zoom})
        if (std::optional<StudioSuggestion> suggestion = builder(model)) result.push_back(std::move(*suggestion));
    return result;
}

} // namespace vistrel::StudioSuggestions
