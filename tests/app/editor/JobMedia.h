#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace vistrel {

// Media the editor's job tests make for themselves.
namespace JobMedia {

constexpr int kSampleRate = 48'000;

// One word spoken by espeak-ng at 48 kHz, one channel, its leading and trailing silence cut off.
std::vector<float> spokenWord(const QString& word);

// A narration file (m4a, one channel) holding `samples` at 48 kHz.
void writeNarration(const QString& path, const std::vector<float>& samples);

// A silent video of `frameCount` pictures at `fps`, each drawn by `frame` from its index.
void writeVideo(const QString& path, int width, int height, int fps, int frameCount,
                const std::function<QImage(int index)>& frame);

} // namespace JobMedia
} // namespace vistrel
