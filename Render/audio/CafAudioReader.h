#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Reads back the files that CafAudioWriter makes: Core Audio Format holding one channel of
// 32-bit float little-endian PCM. Any other file, and a file that cannot be opened or parsed,
// gives nothing. Thread-safe: every call opens its own demuxer.
namespace vistrel::CafAudioReader {

// How many frames the file holds.
std::optional<std::int64_t> frameCount(const QString& path);

// Every sample of the file, in order.
std::optional<std::vector<float>> samples(const QString& path);

} // namespace vistrel::CafAudioReader
