#pragma once

#include "VistrelCore/assistant/NiloContext.h"
#include "VistrelCore/assistant/NiloPlan.h"
#include "VistrelCore/planner/NiloPreview.h"

#include <QUuid>

#include <cstdint>

namespace vistrel {

// The proposal waiting for Apply: its entry, the plan, the context the services left, the
// preview and the editor revision the preview was built on.
struct NiloPending {
    QUuid entryID;
    NiloPlan plan;
    NiloContext context;
    NiloPreview preview;
    std::int64_t revision = 0;
};

} // namespace vistrel
