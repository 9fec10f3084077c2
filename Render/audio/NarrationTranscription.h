#pragma once

#include "Render/platform/Transcriber.h"

#include <QLocale>
#include <QString>

#include <stop_token>
#include <vector>

namespace vistrel {

// A narration file read for a recogniser and turned into a transcript timed on the file's own
// time line.
namespace NarrationTranscription {

// The first sound track of `file` from time 0 to its end, mixed to one channel at
// Transcriber::kSampleRate. Throws Transcriber::Failure::noAudio when the file is missing or
// has no sound, CancellationError on a stop request.
std::vector<float> speechSamples(const QString& file, std::stop_token stop = {});

// Reads `file` (a fifth of the progress) and recognises it in the language the transcriber
// offers for `locale`. Throws as speechSamples and Transcriber::recognize.
Transcript transcribe(Transcriber& transcriber, const QString& file, const QLocale& locale,
                      const Transcriber::Progress& progress = {}, std::stop_token stop = {});

} // namespace NarrationTranscription
} // namespace vistrel
