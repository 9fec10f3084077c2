#include "Render/platform/linux/pocketsphinx/SpeechStretches.h"

#include <algorithm>
#include <cmath>

namespace vistrel::SpeechStretches {
namespace {

constexpr double frameSeconds = 0.01;
constexpr double joinedPauseSeconds = 0.3;
constexpr double paddingSeconds = 0.2;
constexpr double longestSeconds = 30;
constexpr double splitSearchSeconds = 10;
constexpr float quietestLoudness = 0.003f; // about -50 dBFS: below this nothing counts as sound
constexpr float quietMultiple = 4;

std::vector<float> frameLoudness(std::span<const float> samples, std::size_t frameLength) {
    std::vector<float> loudness;
    loudness.reserve(samples.size() / frameLength + 1);
    for (std::size_t start = 0; start < samples.size(); start += frameLength) {
        const std::size_t end = std::min(samples.size(), start + frameLength);
        double sum = 0;
        for (std::size_t i = start; i < end; ++i)
            sum += double(samples[i]) * samples[i];
        loudness.push_back(float(std::sqrt(sum / double(end - start))));
    }
    return loudness;
}

// The loudness that separates sound from the recording's quiet: a multiple of the level that a
// tenth of the frames stay under.
float soundThreshold(std::vector<float> loudness) {
    if (loudness.empty()) return quietestLoudness;
    const auto tenth = loudness.begin() + std::ptrdiff_t(loudness.size() / 10);
    std::nth_element(loudness.begin(), tenth, loudness.end());
    return std::max(quietestLoudness, *tenth * quietMultiple);
}

// Cuts frames [first, last) into pieces no longer than `longest` frames, each cut at the
// quietest frame of the last part of the piece.
void appendCapped(std::size_t first, std::size_t last, const std::vector<float>& loudness,
                  std::size_t longest, std::size_t search,
                  std::vector<std::pair<std::size_t, std::size_t>>& pieces) {
    while (last - first > longest) {
        const std::size_t from = first + longest - search;
        const std::size_t to = first + longest;
        const auto quietest =
            std::min_element(loudness.begin() + std::ptrdiff_t(from), loudness.begin() + std::ptrdiff_t(to));
        const std::size_t cut = std::size_t(quietest - loudness.begin());
        pieces.emplace_back(first, cut);
        first = cut;
    }
    if (last > first) pieces.emplace_back(first, last);
}

} // namespace

std::vector<Stretch> find(std::span<const float> samples, int sampleRate) {
    std::vector<Stretch> stretches;
    if (samples.empty() || sampleRate <= 0) return stretches;
    const std::size_t frameLength = std::max<std::size_t>(1, std::size_t(sampleRate * frameSeconds));
    const std::vector<float> loudness = frameLoudness(samples, frameLength);
    const float threshold = soundThreshold(loudness);
    const auto frames = [](double seconds) { return std::size_t(std::lround(seconds / frameSeconds)); };

    // Runs of loud frames, joined across short pauses and padded.
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t i = 0; i < loudness.size();) {
        if (loudness[i] <= threshold) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < loudness.size() && loudness[end] > threshold)
            ++end;
        const std::size_t begin = i >= frames(paddingSeconds) ? i - frames(paddingSeconds) : 0;
        const std::size_t paddedEnd = std::min(loudness.size(), end + frames(paddingSeconds));
        if (!runs.empty() && begin <= runs.back().second + frames(joinedPauseSeconds))
            runs.back().second = std::max(runs.back().second, paddedEnd);
        else
            runs.emplace_back(begin, paddedEnd);
        i = end;
    }

    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    for (const auto& [first, last] : runs)
        appendCapped(first, last, loudness, frames(longestSeconds), frames(splitSearchSeconds), pieces);
    for (const auto& [first, last] : pieces)
        stretches.push_back({first * frameLength, std::min(samples.size(), last * frameLength)});
    return stretches;
}

} // namespace vistrel::SpeechStretches
