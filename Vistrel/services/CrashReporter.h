#pragma once

// A crash report when the process dies of a fatal signal (a bad memory access, an illegal
// instruction, an arithmetic fault, an abort): the signal, the faulting address, the thread, the
// stack frames and what `ReportContext` holds, written as one JSON file into the diagnostics
// folder; then the signal is raised again, so the process ends as it would have without the
// report (a core file included, where the system keeps them). Everything the handler needs is
// made when it is installed; the handler itself only writes.
//
// Main thread: install and uninstall. One reporter per process.

#include <QString>

namespace vistrel::CrashReporter {

// Reports into `folder` from now on; installing again only moves the folder.
void install(const QString& folder);
// Gives the signals back to the handlers they had before.
void uninstall();
bool isInstalled();

} // namespace vistrel::CrashReporter
