#pragma once

// The launch's repair of takes a killed process left behind, run on the thread pool so the
// windows answer meanwhile.

#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace vistrel::LaunchRecovery {

// Recovers the interrupted takes in `projectsFolder`, leaving `skipping` (a take already under
// way) and any take started later alone; `done` gets the launch notice, if there is one, on the main thread while `context`
// lives.
void run(const QString& projectsFolder, const std::optional<QString>& skipping, QObject* context,
         std::function<void(const std::optional<QString>& notice)> done);

} // namespace vistrel::LaunchRecovery
