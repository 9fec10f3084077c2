#pragma once

// Starting the application again: the executable is started anew, detached from this process,
// with the arguments the caller gives (the shell passes the flag that makes the new process wait
// until this one has let go of the single-instance socket). No shell reads the path.

#include <QString>
#include <QStringList>

#include <functional>

namespace vistrel::Relaunch {

// Starts `executable` with `arguments` (a failure is dropped) and then calls `quit`.
void relaunchApplication(const QString& executable, const QStringList& arguments, const std::function<void()>& quit);

} // namespace vistrel::Relaunch
