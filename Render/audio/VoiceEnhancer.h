#pragma once

#include "Render/audio/TruePeakLimiter.h"

#include <QString>

#include <functional>
#include <stop_token>

namespace vistrel {

// Cleans up a narration: a high-pass at 85 Hz, 2.5 dB less at 250 Hz (boom), 3 dB more at 3.5 kHz
// (presence), a gentle expander under -55 dB and a compressor from -22 dB with 4 dB of make-up;
// then one gain brings the whole narration to -14 LUFS as a video plays it (at most 16 times
// louder) and a true-peak limiter holds it under -1 dBTP, so one loud sound is turned down on its
// own and leaves the speech's level alone. A video plays the mono narration at full level on both
// of its channels, 3 dB louder than the file alone: the file itself reads -17 LUFS. Two passes over the input: the first only measures, the second writes,
// so nothing but the output is written. Written as mono AAC at 128 kbit/s (m4a).
namespace VoiceEnhancer {

inline const QString filterChain = QStringLiteral(
    "highpass=f=85,equalizer=f=250:t=o:w=1.2:g=-2.5,equalizer=f=3500:t=o:w=1:g=3,"
    "agate=threshold=-55dB:ratio=3:attack=4:release=120,"
    "acompressor=threshold=-22dB:ratio=4:attack=4:release=120:makeup=4dB");
inline constexpr double targetLoudness = -14; // LUFS, in a video
// How much louder a mono sound reads when played at full level on two channels.
inline constexpr double onBothChannels = 3.0103; // LU
inline constexpr double truePeakCeiling = kEncodedTruePeakCeiling; // dBTP, in the encoded file
inline constexpr double maximumGain = 16;
inline constexpr int bitRate = 128'000;

// The one gain that brings a mono narration of `loudness` (LUFS, read from the file) to the
// target in a video: at most the maximum gain, 1 for silence (no loudness).
double levellingGain(double loudness);

// Enhances the first sound track of `input` into `output`. An input whose sound stops well
// before the length it names (a file cut short) fails too. The file appears at `output` only
// when it is complete (it is written beside it first), so a failed or stopped run leaves any
// earlier file there untouched. `progress` (may be empty) gets 0...1 from the calling thread.
// Throws MediaError when the input has no readable sound or writing fails, CancellationError
// when `stop` was requested.
void enhance(const QString& input, const QString& output, const std::function<void(double)>& progress,
             std::stop_token stop = {});

} // namespace VoiceEnhancer
} // namespace vistrel
