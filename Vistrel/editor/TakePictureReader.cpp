#include "Vistrel/editor/TakePictureReader.h"

#include "Vistrel/editor/EditorModel.h"

#include "Render/recording/TakePictureChanges.h"
#include "Vistrel/support/BackgroundPriority.h"
#include "VistrelCore/recording/RecordingFinalizer.h"

#include <QMetaObject>

namespace vistrel {

TakePictureReader::TakePictureReader(Scan scan, QObject* parent)
    : QObject(parent), scan_(scan ? std::move(scan) : Scan(&TakePictureChanges::read)) {}

TakePictureReader::~TakePictureReader() {
    // Each jthread asks its scan to stop and joins it as it goes; what they post back is dropped
    // with this object.
    running_.clear();
}

void TakePictureReader::read(const QString& packagePath) {
    const int id = nextId_++;
    running_.emplace(id, std::jthread([this, id, packagePath, scan = scan_](std::stop_token stop) {
        // The Studio that has just opened comes first on a machine with few cores.
        lowerThisThread(kAfterTakeNiceness);
        const ProjectPackage package(packagePath);
        std::optional<InputLog> scanned;
        std::optional<InputLog> read;
        try {
            const Project project = package.load();
            scanned = package.readInputLog(project);
            read = scan(package, project, *scanned, stop);
            // The log is written only while it is still the one scanned (a take joined on
            // meanwhile has times of its own), and only when the read found something: a quiet
            // screen's log is not written again as it was.
            if (read && !stop.stop_requested() && package.readInputLog(project) == *scanned) {
                if (*read != *scanned) package.saveInputLog(*read, project);
            } else {
                read.reset();
            }
        } catch (const std::exception&) {
            read.reset();
        }
        QMetaObject::invokeMethod(
            this,
            [this, id, packagePath, scanned = std::move(scanned), read = std::move(read)]() mutable {
                running_.erase(id);
                const bool stored = read.has_value();
                if (read) store(packagePath, *scanned, std::move(*read));
                emit finished(packagePath, stored);
            },
            Qt::QueuedConnection);
    }));
}

void TakePictureReader::store(const QString& packagePath, const InputLog& scanned, InputLog read) {
    if (EditorModel* open = EditorModel::openModel(packagePath)) {
        EditorDocument& document = open->document();
        if (document.log() == scanned) document.useLog(read);
        // The zooms planned from the read are the take's own: no undo step brings back the ones
        // planned without it.
        if (document.amendHistory([&](Project& project) { return RecordingFinalizer::planZoomsAgain(project, scanned, read); }))
            open->sync().save();
        return;
    }
    // No Studio holds the project: the one saved is planned again.
    try {
        const ProjectPackage package(packagePath);
        Project project = package.load();
        if (RecordingFinalizer::planZoomsAgain(project, scanned, read)) package.save(project);
    } catch (const std::exception&) {
        // The folder went meanwhile: the take is no one's to plan.
    }
}

} // namespace vistrel
