#pragma once

#include "Render/platform/Transcriber.h"

#include <QLocale>
#include <QString>

#include <span>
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

// How long a recognition of `seconds` of audio may take before it counts as hung: twice the
// audio plus a minute, never under two minutes (the two minutes for a length that is not a
// finite number).
double watchdogSeconds(double seconds);

// Recognises `samples`, asking the recogniser to stop once `limitSeconds` have passed; a
// recognition ended that way throws Transcriber::Failure::timedOut. A stop request of the
// caller still throws CancellationError.
std::vector<Transcript::Word> recognizeWatched(Transcriber& transcriber, std::span<const float> samples,
                                               const QString& language, const Transcriber::Progress& progress,
                                               std::stop_token stop, double limitSeconds);

// Reads `file` (a fifth of the progress) and recognises it in the language the transcriber
// offers for `locale`. Throws as speechSamples and Transcriber::recognize.
Transcript transcribe(Transcriber& transcriber, const QString& file, const QLocale& locale,
                      const Transcriber::Progress& progress = {}, std::stop_token stop = {});

} // namespace NarrationTranscription
} // namespace vistrel
