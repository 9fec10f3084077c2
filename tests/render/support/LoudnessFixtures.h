#pragma once

// A noisy narration with an optional hand clap, and ffmpeg's own loudness meter, for the tests
// of the narration's and the exports' levels. Both need the ffmpeg command.

#include <QDir>
#include <QString>
#include <QStringList>

#include <optional>

namespace vistrel::testing {

// A voice-like tone that comes and goes (two syllables a second) over hiss and a 50 Hz hum; the
// hiss has a fixed seed, so every run meters the same sound. With `clapAt`, a 30 ms burst of
// noise over full scale (kept as float samples) at that second, as a hand clap near the
// microphone. Written in `folder` as "clap.wav" or "noisy.wav"; empty when ffmpeg fails.
QString noisyNarration(const QDir& folder, double seconds, std::optional<double> clapAt = std::nullopt);

struct LoudnessReading {
    double truePeak; // dBTP
    double loudness; // integrated, LUFS
};

// ffmpeg's ebur128 meter on the first sound of `path`, read from its summary.
std::optional<LoudnessReading> meteredLoudness(const QString& path);

} // namespace vistrel::testing
