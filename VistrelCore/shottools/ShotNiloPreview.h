#pragma once

#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shottools/ShotNiloTool.h"

#include <QStringList>
#include <QUuid>

#include <optional>
#include <vector>

namespace vistrel {

struct NiloPlan;

// A shot plan run on a copy of the shot: the shot as it would look, what each step did, the
// marks, shots and clipboard text it would add, and lines naming what changed beyond the marks.
// Pure; never throws, whatever a step does.
struct ShotNiloPreview {
    Shot shot;
    std::vector<ShotNiloStepResult> steps; // one per plan step
    std::vector<QUuid> added;              // marks the given shot did not have, in final order
    std::vector<Shot> newShots;
    std::optional<QString> copiedText;
    QStringList changes;

    ShotNiloPreview(const NiloPlan& plan, const Shot& input, const ShotNiloContext& context);

    // Whether any step changed something.
    bool hasChanges() const;
};

} // namespace vistrel
