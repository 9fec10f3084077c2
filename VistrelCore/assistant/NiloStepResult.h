#pragma once

#include "VistrelCore/assistant/NiloService.h"
#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/project/ZoomSegment.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel {

// What running one tool on the project copy reports.
struct NiloStepResult {
    struct Status {
        enum class Kind { willRun, failed, changed, unchanged };
        Kind kind = Kind::changed;
        std::optional<NiloService> service; // willRun only
        QString message;                    // failed only

        static Status willRun(NiloService service) { return {Kind::willRun, service, {}}; }
        static Status failed(const QString& message) { return {Kind::failed, std::nullopt, message}; }
        static Status changed() { return {Kind::changed, std::nullopt, {}}; }
        static Status unchanged() { return {Kind::unchanged, std::nullopt, {}}; }
        bool operator==(const Status&) const = default;
    };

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
