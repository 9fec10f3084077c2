#pragma once

// The launch's repair of takes a killed process left behind, run on the thread pool so the
// windows answer meanwhile.

#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace vistrel::LaunchRecovery {

// What the launch tells the user: the notice, if there is one, and the first recovered take's
// package, which opens in the Studio.
struct Outcome {
    std::optional<QString> notice;
    std::optional<QString> firstRecovered;
};

// Recovers the interrupted takes in `projectsFolder`, leaving `skipping` (a take already under
// way) and any take started later alone; `done` gets the outcome on the main thread while
// `context` lives.
void run(const QString& projectsFolder, const std::optional<QString>& skipping, QObject* context,
         std::function<void(const Outcome& outcome)> done);

} // namespace vistrel::LaunchRecovery
