#include "Render/export/ExportToDestination.h"

#include "Render/export/ExportDestination.h"
#include "VistrelCore/support/CancellationError.h"

namespace vistrel::Exporter {

ExportResult exportToDestination(const QString& destination, const PartialWriter& write,
                                 ExportProgress& progress, std::stop_token stop) {
    const std::unique_ptr<Destination> claimed = Destination::claim(destination);
    std::vector<QString> warnings;
    try {
        warnings = write(claimed->partial());
        if (stop.stop_requested()) throw CancellationError();
        claimed->commit();
    } catch (...) {
        claimed->removePartial();
        claimed->release();
        throw;
    }
    progress.finish();
    claimed->release();
    return {destination, std::move(warnings)};
}

} // namespace vistrel::Exporter
