#pragma once

// Puts the export of one file on the export queue: the job renders its own copy of the project
// with the library's exporter, off the main thread.

#include "Vistrel/exporting/ExportQueue.h"
#include "Render/export/ExportSettings.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <functional>
#include <optional>

namespace vistrel::ExportJobs {

struct Export {
    Project project; // copied: later edits do not reach a queued export
    ProjectPackage package;
    ExportSettings settings;
    QString destination;
    std::optional<QUuid> batch;
    // Gets "<file name>: <warnings>" on the main thread after an export that adjusted something.
    std::function<void(const QString& message)> warned;
};

// Queues the export titled with the destination's file name; answers the job's id.
QUuid enqueue(ExportQueue& queue, Export job);

// "Demo 16x9.mp4: first warning second warning".
QString warningMessage(const QString& fileName, const std::vector<QString>& warnings);

} // namespace vistrel::ExportJobs
