#pragma once

// The recording defaults that cost a sound-server round trip or a hardware probe (the default
// microphone, HEVC where the hardware encodes it), neither of which the first window needs. They
// are looked up on the pool once the application runs and filled into the options as each
// answers, or when a take starts first, whichever comes first. The microphone (a quick question
// the Hub shows the answer to) is settled apart from the codec (a probe that opens the video
// libraries), so the one need not wait for the other.

#include "Vistrel/capture/CaptureOptions.h"
#include "Vistrel/platform/CaptureDevices.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace vistrel {

class LateRecordingDefaults {
public:
    struct Lookups {
        std::function<std::optional<CaptureDeviceInfo>()> defaultMicrophone;
        std::function<RecordingWriter::VideoCodec()> hardwareCodec;
    };

    explicit LateRecordingDefaults(Lookups lookups) : lookups_(std::move(lookups)) {}

    // What the stored defaults left open; set on the main thread before anything settles.
    void wantMicrophone() { wantsMicrophone_ = true; }
    void wantCodec() { wantsCodec_ = true; }
    bool wantsAnything() const { return wantsMicrophone_ || wantsCodec_; }

    // Look up what is wanted, each once; any thread, and a second caller waits for the first.
    void settleMicrophone();
    void settleCodec();
    void settle() {
        settleMicrophone();
        settleCodec();
    }
    // Settles if need be and fills what was left open, each part once: a microphone only where
    // the options still have none.
    void applyTo(CaptureOptions& options);
    // Fills, once each, the parts settled so far, without waiting for the others; main thread.
    void applySettledTo(CaptureOptions& options);
    // The microphone filled in, with its name, once: whoever shows it first need not list the
    // devices again. Main thread.
    std::optional<CaptureDeviceInfo> takeFilledMicrophone() { return std::exchange(filledMicrophone_, std::nullopt); }

private:
    Lookups lookups_;
    bool wantsMicrophone_ = false;
    bool wantsCodec_ = false;
    std::once_flag microphoneSettled_;
    std::once_flag codecSettled_;
    std::atomic<bool> microphoneKnown_ = false;
    std::atomic<bool> codecKnown_ = false;
    std::optional<CaptureDeviceInfo> microphone_;
    std::optional<CaptureDeviceInfo> filledMicrophone_;
    std::optional<RecordingWriter::VideoCodec> codec_;
    bool microphoneApplied_ = false;
    bool codecApplied_ = false;
};

} // namespace vistrel
