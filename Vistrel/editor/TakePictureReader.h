#pragma once

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <stop_token>
#include <thread>

namespace vistrel {

// After a take is saved, reads on a worker of its own what its picture showed of its clicks and
// typing and where it moved by itself (a clip playing, a bar filling), then keeps that in the
// take's input log and in the log of its open Studio, so that pause cuts spare it, and plans
// the take's zooms again from it unless the user has changed them.
// Nothing waits for it: Stop opens the Studio at once, and what is made before it is done sees
// the take as it was recorded. Main-thread API.
class TakePictureReader final : public QObject {
    Q_OBJECT
public:
    // The scan: the log with its picture changes, or none (see TakePictureChanges::read).
    using Scan = std::function<std::optional<InputLog>(const ProjectPackage&, const Project&, const InputLog&,
                                                       std::stop_token)>;

    explicit TakePictureReader(Scan scan = {}, QObject* parent = nullptr);
    // Asks the scans still running to stop and waits for them.
    ~TakePictureReader() override;

    // Starts reading the take saved at `packagePath`.
    void read(const QString& packagePath);

signals:
    // The scan of the take has ended; when `stored`, the take's input log now holds what was
    // read, and so does its open Studio's, and its zooms were planned again from it.
    void finished(const QString& packagePath, bool stored);

private:
    void store(const QString& packagePath, const InputLog& scanned, InputLog read);

    Scan scan_;
    int nextId_ = 0;
    std::map<int, std::jthread> running_;
};

} // namespace vistrel
