#pragma once

#include <QString>

#include <functional>
#include <stop_token>

namespace vistrel {

// Cleans up a narration: rumble below 80 Hz filtered out, steady background noise reduced, and
// the loudness levelled to -16 LUFS, written as a mono AAC file (m4a).
namespace VoiceEnhancer {

inline const QString filterChain = QStringLiteral("highpass=f=80,afftdn=nf=-25,loudnorm=I=-16:TP=-1.5:LRA=11");

// Enhances the first sound track of `input` into `output`. The file appears at `output` only
// when it is complete (it is written beside it first), so a failed or stopped run leaves any
// earlier file there untouched. `progress` (may be empty) gets 0...1 from the calling thread.
// Throws MediaError when the input has no readable sound or writing fails, CancellationError
// when `stop` was requested.
void enhance(const QString& input, const QString& output, const std::function<void(double)>& progress,
             std::stop_token stop = {});

} // namespace VoiceEnhancer
} // namespace vistrel
