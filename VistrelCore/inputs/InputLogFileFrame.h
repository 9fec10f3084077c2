#pragma once

// The input log's text without its cursor samples: what the streaming reader keeps of a file
// while it reads the samples on their own.

#include "VistrelCore/inputs/InputLog.h"

#include <QByteArray>

#include <cstddef>
#include <optional>

namespace vistrel::InputLogFile {

// The log in `json`, read as decode reads it, when its only cursor list is the array that starts
// `cursorListOffset` bytes in; nothing when it is not such a document or the fast reader does not
// take it (then the whole text decides).
std::optional<InputLog> decodeWithCursorListAt(QByteArray json, std::size_t cursorListOffset);

// Brings the log's values within reach (InputLog::keepInRange), saying so in the log when it
// changed any: what every reader of the file hands out.
void keepInRange(InputLog& log);

} // namespace vistrel::InputLogFile
