#include "Vistrel/shell/LateRecordingDefaults.h"

#include <utility>

namespace vistrel {

void LateRecordingDefaults::settleMicrophone() {
    std::call_once(microphoneSettled_, [this] {
        if (wantsMicrophone_ && lookups_.defaultMicrophone) microphone_ = lookups_.defaultMicrophone();
        microphoneKnown_ = true;
    });
}

void LateRecordingDefaults::settleCodec() {
    std::call_once(codecSettled_, [this] {
        if (wantsCodec_ && lookups_.hardwareCodec) codec_ = lookups_.hardwareCodec();
        codecKnown_ = true;
    });
}

void LateRecordingDefaults::applyTo(CaptureOptions& options) {
    if (!wantsAnything()) return;
    settle();
    applySettledTo(options);
}

void LateRecordingDefaults::applySettledTo(CaptureOptions& options) {
    if (microphoneKnown_ && !std::exchange(microphoneApplied_, true) && microphone_ && !options.microphoneID) {
        options.microphoneID = microphone_->id;
        filledMicrophone_ = microphone_;
    }
    if (codecKnown_ && !std::exchange(codecApplied_, true) && codec_) options.codec = *codec_;
}

} // namespace vistrel
