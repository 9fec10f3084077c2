#include "Vistrel/studio/assistant/NiloEntry.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/editor/DurationLabel.h"
#include "Vistrel/editor/document/EditorDocument.h"

#include "VistrelCore/planner/NiloPreview.h"
#include "VistrelCore/support/TextUnits.h"

#include <QCoreApplication>

#include <cmath>

namespace vistrel {
namespace {

QString tr(const char* text, int count = -1) {
    return QCoreApplication::translate("vistrel", text, nullptr, count);
}

} // namespace

std::vector<NiloEntry::Step> NiloEntry::rows(const NiloPlan& plan) {
    std::vector<Step> rows;
    rows.reserve(plan.steps.size());
    for (const NiloStep& step : plan.steps) rows.push_back(Step{step.title, std::nullopt, std::nullopt});
    return rows;
}

void NiloEntry::update(const NiloPreview& preview) {
    for (std::size_t i = 0; i < preview.steps.size() && i < steps.size(); ++i) {
        steps[i].result = preview.steps[i].summary;
        steps[i].status = preview.steps[i].status;
    }
    totals = previewLegend(preview);
}

bool NiloEntry::canUndo(const EditorDocument& document) const {
    if (state != State::done && state != State::failed) return false;
    if (undoSteps <= 0 || revision != document.revision()) return false;
    const auto [topRun, total] = document.taggedUndoCounts(id);
    return topRun == undoSteps && total == undoSteps;
}

bool NiloEntry::isFinal() const {
    return state == State::reply || state == State::undone || state == State::cancelled;
}

std::optional<QString> previewLegend(const NiloPreview& preview) {
    QStringList pieces;
    double cut = 0;
    for (const TimeRange& range : preview.cuts) cut += range.end - range.start;
    if (cut > 0.05) pieces << tr("%1 cut in red").arg(durationLabel(cut));
    const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
    if (!preview.zoomsAdded.empty()) pieces << tr("%n zooms in gold", count(preview.zoomsAdded));
    if (!preview.zoomsRemoved.empty()) pieces << tr("%n zooms removed", count(preview.zoomsRemoved));
    if (!preview.zoomsChanged.empty()) pieces << tr("%n zooms shortened", count(preview.zoomsChanged));
    if (!preview.zoomsAngled.empty()) pieces << tr("%n zoom angles in gold", count(preview.zoomsAngled));
    if (preview.versionChange) pieces << *preview.versionChange;
    pieces << preview.changes.mid(0, 4);
    if (std::abs(preview.durationAfter - preview.durationBefore) > 0.05)
        pieces << clockText(preview.durationBefore) + QStringLiteral(" → ") + clockText(preview.durationAfter);
    if (pieces.isEmpty()) return std::nullopt;
    return pieces.join(QStringLiteral(" · "));
}

QString niloUndoName(const QString& text) {
    const QString shown = graphemeCount(text) > 40 ? graphemePrefix(text, 39) + u'…' : text;
    return tr("Nilo: %1").arg(shown);
}

} // namespace vistrel
