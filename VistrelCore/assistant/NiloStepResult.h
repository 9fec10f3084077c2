#pragma once

#include "VistrelCore/assistant/NiloService.h"
#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/project/ZoomSegment.h"
#include "VistrelCore/tools/ToolStepStatus.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel {

// What running one tool on the project copy reports.
struct NiloStepResult {
    using Status = ToolStepStatus<NiloService>;

    Status status;
    QString summary;
    std::vector<TimeRange> cuts;
    std::vector<ZoomSegment> zoomsAdded;
    std::vector<ZoomSegment> zoomsRemoved;
    std::optional<QString> versionChange;
    QStringList changes;

    NiloStepResult() = default;
    NiloStepResult(QString summary, Status status) : status(std::move(status)), summary(std::move(summary)) {}
    static NiloStepResult changed(const QString& summary) { return {summary, Status::changed()}; }

    bool operator==(const NiloStepResult&) const = default;
};

} // namespace vistrel
