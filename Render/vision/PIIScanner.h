#pragma once

#include "Render/platform/FaceDetector.h"
#include "Render/platform/TextRecognizer.h"
#include "Render/vision/ImageFinding.h"
#include "VistrelCore/privacy/PIIDetector.h"

#include <QImage>

#include <vector>

// Finds personal data in pictures: the recognised text through the detector's patterns, and
// faces. Each finding's rectangle covers the words that hold it.
namespace vistrel::PIIScanner {

// Pictures are read with their longer side at most this long.
inline constexpr int kMaxSide = 3200;
// Text lines lower than this share of the picture's height are too small to read reliably.
inline constexpr double kMinTextHeight = 0.008;
// Faces at or below this confidence are left out.
inline constexpr double kMinFaceConfidence = 0.5;

// The findings of `kinds` in the picture, text first in reading order, then faces; either
// service may be missing, and a null picture gives none.
std::vector<ImageFinding> scan(const QImage& image, const PIIDetector::Kinds& kinds, TextRecognizer* text,
                               FaceDetector* faces);

// The findings of `kinds` in already recognised lines.
std::vector<ImageFinding> textFindings(const std::vector<TextRecognizer::Line>& lines, const PIIDetector::Kinds& kinds);

} // namespace vistrel::PIIScanner
