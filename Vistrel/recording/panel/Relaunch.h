#pragma once

// Starting the application again: a shell that outlives this process waits a second (so the
// single-instance socket is free again) and runs the executable anew. The path travels as the
// shell's $0, quoted inside the command, so no part of it is read as shell syntax.

#include <QString>
#include <QStringList>

#include <functional>

namespace vistrel::Relaunch {

// The arguments of /bin/sh that start `executable` after a second.
QStringList shellArguments(const QString& executable);
// Starts that shell (a failure is dropped) and then calls `quit`.
void relaunchApplication(const QString& executable, const std::function<void()>& quit);

} // namespace vistrel::Relaunch
