#pragma once

#include "Render/frame/CameraClearance.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

class QThreadPool;

namespace vistrel {

class EditorModel;

// Whether the camera bubble covers the clicks, checked off the main thread once per revision of
// the document. Main thread only.
class CameraClearanceCheck final : public QObject {
    Q_OBJECT
public:
    CameraClearanceCheck(EditorModel& model, QThreadPool& pool, QObject* parent = nullptr);

    // The answer for the current revision; nothing yet (an empty result) while the check runs.
    CameraClearance::Result result();
    // Drops the check on its way.
    void close();

signals:
    // The answer for the current revision arrived.
    void changed();

private:
    EditorModel& model_;
    QThreadPool& pool_;
    std::optional<std::pair<std::int64_t, CameraClearance::Result>> cache_;
    std::optional<std::int64_t> taskRevision_;
    std::shared_ptr<std::stop_source> stop_;
};

} // namespace vistrel
