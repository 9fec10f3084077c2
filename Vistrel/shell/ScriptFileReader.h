#pragma once

// Reads a recording script named by a path from outside (a link, the open dialog). Only a
// regular file of at most kMaxBytes is read, so a device, a pipe or a huge file can never hang
// or exhaust the application; reading and parsing run on a worker thread.

#include "VistrelCore/inputs/RecordingScript.h"

#include <QObject>
#include <QString>

#include <functional>
#include <variant>

namespace vistrel {

namespace ScriptFileReader {

inline constexpr qint64 kMaxBytes = 1024 * 1024;

// The parsed script, or the description of why it could not be read or is not valid.
using Result = std::variant<RecordingScript, QString>;

// Blocking; safe on any thread.
Result read(const QString& path);

// Reads on a worker thread and hands the result to `done` on `context`'s thread, unless
// `context` is gone by then.
void readAsync(const QString& path, QObject* context, std::function<void(Result)> done);

} // namespace ScriptFileReader

} // namespace vistrel
