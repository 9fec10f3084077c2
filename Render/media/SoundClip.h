#pragma once

#include <QString>

#include <vector>

namespace vistrel {

// A short sound read whole for playing once (a chime, a preview).
namespace SoundClip {

// The first `longestSeconds` of the file's first audio track at 48 kHz, interleaved in
// `channels` channels; no samples when the file has no audio or cannot be read.
std::vector<float> readStart(const QString& path, double longestSeconds, int channels = 2);

} // namespace SoundClip

} // namespace vistrel
