#include "Vistrel/capture/ScreenSource.h"

#include "Vistrel/capture/RecordingClock.h"
#include "Vistrel/capture/RecordingWriter.h"

namespace vistrel {

void ScreenSource::appendSound(const RecordingClock& clock, RecordingWriter& writer, AudioSample sample) {
    const std::optional<SampleTime> time = clock.retime(sample.time);
    if (!time) return;
    sample.time = *time;
    writer.appendAudio(std::move(sample));
}

} // namespace vistrel
