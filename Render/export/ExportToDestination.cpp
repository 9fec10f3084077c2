#include "Render/export/ExportToDestination.h"

#include "Render/export/ExportDestination.h"
#include "Render/media/MediaError.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/FileSystemError.h"

#include <QFileInfo>

namespace vistrel::Exporter {
namespace {

// The writers name the file they write, the hidden partial file; the user knows the file by the
// name they gave.
QString namedAsGiven(const QString& description, const Destination& claimed, const QString& destination) {
    return QString(description).replace(QFileInfo(claimed.partial()).fileName(), QFileInfo(destination).fileName());
}

} // namespace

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
        throw MediaError(namedAsGiven(error.description(), *claimed, destination));
    } catch (const FileSystemError& error) {
        claimed->removePartial();
        claimed->release();
        throw FileSystemError(error.kind(), error.path() == claimed->partial() ? destination : error.path(),
                              namedAsGiven(error.description(), *claimed, destination));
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
