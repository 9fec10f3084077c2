#pragma once

// What every diagnostic report says besides its frames: the program's version and build, the
// windows on screen and the last lines of the log. The values are copied into fixed memory as
// they change, so that a handler of a fatal signal can write them without allocating or taking
// a lock. Setters: any thread (they take a lock among themselves); `write`: any thread, signal
// handlers included. One set per process.

#include <QString>
#include <QStringList>

namespace vistrel::ReportWriter {
class Out;
}

namespace vistrel::ReportContext {

inline constexpr int kLogLines = 30;
inline constexpr int kWindows = 24;
// Longer values are cut (at a character boundary).
inline constexpr int kValueBytes = 300;

void setProgram(const QString& version, const QString& build);
void setWindows(const QStringList& windows);
void appendLog(const QString& line);
// While on, every message through Qt's logging is also kept as a log line; the handler that was
// installed before goes on receiving them.
void captureMessages(bool on);

// Writes `"version":…,"build":…,"windows":[…],"log":[…]` (oldest line first). Async-signal-safe.
void write(ReportWriter::Out& out);

// What this program was built with and runs on: Qt, the system and the processor.
QString buildDescription();

} // namespace vistrel::ReportContext
