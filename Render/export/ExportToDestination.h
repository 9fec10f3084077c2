#pragma once

#include "Render/export/ExportProgress.h"
#include "Render/export/ExportResult.h"

#include <QString>

#include <functional>
#include <stop_token>
#include <vector>

namespace vistrel::Exporter {

// Writes the file at `partialPath` and returns the warnings of the export. Reports its
// progress (at most 0.99) to the reporter it was given and throws CancellationError when
// asked to stop.
using PartialWriter = std::function<std::vector<QString>(const QString& partialPath)>;

// The whole life of one export's file: claims `destination`, lets `write` make the partial
// file, then moves it into place, reports 1.0 and returns the result with the destination as
// given. When the claim fails nothing is written. When writing or the move fails, or a stop is
// requested before the move (CancellationError, even though the file is complete), the
// partial file is removed, an existing file at the destination stays as it was, and the error
// is passed on (a MediaError or FileSystemError naming the destination's file where it named the
// partial file). The claim is released in every case.
ExportResult exportToDestination(const QString& destination, const PartialWriter& write,
                                 ExportProgress& progress, std::stop_token stop = {});

} // namespace vistrel::Exporter
