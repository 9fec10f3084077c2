#include "Render/export/ExportToDestination.h"

#include "Render/export/ExportDestination.h"
#include "Render/media/MediaError.h"
#include "VistrelCore/support/CancellationError.h"

#include <QFileInfo>

namespace vistrel::Exporter {

ExportResult exportToDestination(const QString& destination, const PartialWriter& write,
                                 ExportProgress& progress, std::stop_token stop) {
    const std::unique_ptr<Destination> claimed = Destination::claim(destination);
    std::vector<QString> warnings;
    try {
        warnings = write(claimed->partial());
        if (stop.stop_requested()) throw CancellationError();
        claimed->commit();
    } catch (const MediaError& error) {
        claimed->removePartial();
        claimed->release();
        // The media layer names the file it writes, the hidden partial file; the user knows the
        // file by the name they gave.
        throw MediaError(QString(error.description())
                             .replace(QFileInfo(claimed->partial()).fileName(), QFileInfo(destination).fileName()));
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
