#pragma once

// The input log's file: the JSON document of InputLog::toJson, read and written without building
// a JSON tree, since a long take holds millions of cursor samples. Reading follows the tolerant
// rules of InputLog::fromJson exactly and writing gives the same bytes as encoding toJson() with
// JsonCoding::encode, so files of either kind read back equal.

#include "VistrelCore/inputs/InputLog.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace vistrel::InputLogFile {

// The log in `json`; nothing when it is not JSON or not an object.
std::optional<InputLog> decode(QByteArray json);

// The file's text, in pieces handed to `write` in order; false, with nothing written, when the
// log holds a number JSON cannot express (infinite or NaN).
bool encode(const InputLog& log, const std::function<void(std::string_view)>& write);
std::optional<QByteArray> encode(const InputLog& log);

// The log on `device` when its text is laid out exactly as `encode` lays it out, read in pieces of
// `pieceBytes` without keeping the samples' text; nothing when it is laid out otherwise or cannot
// be read (then decode the whole text, whose verdict stands).
std::optional<InputLog> readWriterLayout(QIODevice& device, std::size_t pieceBytes = std::size_t(1) << 20);

// Streams the file when it has the writer's layout, else decodes it whole.
// Throws FileSystemError when the file cannot be read, DecodingError when it holds no log.
InputLog read(const QString& path);
// Replaces the file atomically. Throws EncodingError for a number JSON cannot express,
// FileSystemError when the file cannot be written.
void write(const InputLog& log, const QString& path);

} // namespace vistrel::InputLogFile
