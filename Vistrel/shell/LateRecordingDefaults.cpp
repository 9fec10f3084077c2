#include "Vistrel/shell/LateRecordingDefaults.h"

namespace vistrel {

void LateRecordingDefaults::settle() {
    std::call_once(settled_, [this] {
        if (wantsMicrophone_ && lookups_.defaultMicrophone) microphone_ = lookups_.defaultMicrophone();
        if (wantsCodec_ && lookups_.hardwareCodec) codec_ = lookups_.hardwareCodec();
    });
}

void LateRecordingDefaults::applyTo(CaptureOptions& options) {
    if (applied_ || !wantsAnything()) return;
    settle();
    applied_ = true;
    if (microphone_ && !options.microphoneID) options.microphoneID = microphone_;
    if (codec_) options.codec = *codec_;
}

} // namespace vistrel
