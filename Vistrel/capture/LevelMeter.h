#pragma once

// The arithmetic of the microphone meters: the loudest sample of a buffer, its place on the
// meter's scale, and the smoothing of the shown level.

#include <optional>
#include <span>

namespace vistrel::LevelMeter {

// Largest absolute sample, capped at 1; none for an empty buffer.
std::optional<float> peak(std::span<const float> samples);
// Root mean square of the samples; none for an empty buffer.
std::optional<float> rms(std::span<const float> samples);
// 20·log10 of an amplitude, −120 dB for silence.
double decibels(double amplitude);
// dBFS onto 0…1: `floorDb` and below give 0, 0 dBFS gives 1.
double scaled(double dbfs, double floorDb);
// The recording pill: rises at once, falls as 0.15·value + 0.85·level.
float recordingLevel(float level, float value);
// The pre-take meter: 0.5·value + 0.5·level.
double previewLevel(double level, double value);

} // namespace vistrel::LevelMeter
