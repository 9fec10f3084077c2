#pragma once

#include "Render/platform/FaceDetector.h"
#include "Render/platform/TextRecognizer.h"
#include "VistrelCore/privacy/PIIFinding.h"
#include "VistrelCore/project/Project.h"

#include <QImage>

#include <functional>
#include <optional>
#include <vector>

// Scans a recording for personal data: frames sampled over the trimmed span are scanned like
// pictures, and what is seen in consecutive samples is joined into one finding with a track of
// positions (faces are joined by position, text by kind and text).
namespace vistrel::VideoPrivacyScan {

// The frame at a time (recording seconds); nothing when it cannot be produced.
using FrameReader = std::function<std::optional<QImage>(double seconds)>;
using Progress = std::function<void(double)>;
using Cancelled = std::function<bool()>;

// Findings ordered by start. Throws VistrelError::missingMedia("screen video") when not a
// single frame could be read (an unreadable video is no clean one), and CancellationError.
std::vector<PIIFinding> scan(double start, double end, const FrameReader& frames, const PIIDetector::Kinds& kinds,
                             double rate, TextRecognizer* text, FaceDetector* faces, const Progress& progress = {},
                             const Cancelled& cancelled = {});

// The same over the project's screen video, with the system's recognizer and face detector.
std::vector<PIIFinding> scan(const Project& project, const QString& packageFolder, const PIIDetector::Kinds& kinds,
                             double rate, const Progress& progress = {}, const Cancelled& cancelled = {});

} // namespace vistrel::VideoPrivacyScan
