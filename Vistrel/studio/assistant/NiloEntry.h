#pragma once

#include "VistrelCore/assistant/NiloPlan.h"
#include "VistrelCore/assistant/NiloStepResult.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstdint>
#include <optional>
#include <vector>

namespace vistrel {

class EditorDocument;
struct NiloPreview;

// One request in the assistant's history: what was asked, the plan's step rows with their
// preview results, where it stands, and what Apply recorded so that the entry's own Undo takes
// back exactly its edit.
struct NiloEntry {
    enum class State { planning, proposed, done, failed, reply, undone, cancelled };

    struct Step {
        QString title;
        std::optional<QString> result;
        std::optional<NiloStepResult::Status> status;
        bool operator==(const Step&) const = default;
    };

    QUuid id = QUuid::createUuid();
    std::optional<QString> request;
    std::optional<NiloPlannerKind> planner;
    // The on-device model that planned it, when one did and its name is known.
    QString model;
    // The computer it ran on when that is not this one (a host the user confirmed).
    QString modelHost;
    std::vector<Step> steps;
    State state = State::planning;
    int shown = 0; // step rows revealed so far
    std::optional<QString> result;
    QStringList notes;
    std::optional<QString> totals;
    int undoSteps = 0;
    std::int64_t revision = 0;
    bool alwaysDo = false;
    bool canAlwaysDo = false;
    bool automatic = false;

    // The step rows of a plan, titles only.
    static std::vector<Step> rows(const NiloPlan& plan);
    // Writes each row's result and status and the legend line from a preview.
    void update(const NiloPreview& preview);
    // Whether Undo is offered: the entry's tagged steps are exactly the newest steps of the
    // document's undo history and nothing was edited since.
    bool canUndo(const EditorDocument& document) const;
    // Whether nothing will change the entry any more.
    bool isFinal() const;

    bool operator==(const NiloEntry&) const = default;
};

// The one line that tells how a preview is drawn ("12 s cut in red · 2 zooms in gold · …"), or
// nothing when there is nothing to say.
std::optional<QString> previewLegend(const NiloPreview& preview);

// "Nilo: " and the text, cut to 39 characters and "…" when longer than 40.
QString niloUndoName(const QString& text);

} // namespace vistrel
