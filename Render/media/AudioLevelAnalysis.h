#pragma once

#include <QString>

#include <optional>
#include <stop_token>
#include <vector>

namespace vistrel {

// The loudness envelope of a media file's first audio track, read at 8 kHz mono 16-bit: the
// loudest sample of each of `buckets` equal slices (`peaks`) and of 25 slices a second
// (`waveform`, between `buckets` and 200000 values). Both are divided by the loudest slice, but
// by no less than 0.05, so a quiet file stays quiet instead of being blown up to full scale.
struct AudioLevelAnalysis {
    static constexpr int kSampleRate = 8'000;
    static constexpr int kWaveformValuesPerSecond = 25;
    static constexpr int kMaxWaveformValues = 200'000;
    static constexpr float kMinDivisor = 0.05f;

    std::vector<float> peaks;
    std::vector<float> waveform;
    double duration = 0; // the file's duration in seconds

    // The waveform length for a file of `seconds`: clamped in floating point, so any duration a
    // file declares gives a length in range.
    static std::size_t waveformLength(double seconds, int buckets);

    // None when the file has no audio track, cannot be read or declares no positive finite
    // duration, and when `stop` is requested. Safe on any thread; touches no shared state.
    static std::optional<AudioLevelAnalysis> analyze(const QString& path, int buckets, std::stop_token stop = {});
};

} // namespace vistrel
