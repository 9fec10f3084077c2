#pragma once

// The recording defaults that cost a sound-server round trip or a hardware probe (the default
// microphone, HEVC where the hardware encodes it), neither of which the first window needs. They
// are looked up on the pool once the application runs and filled into the options then, or when a
// take starts first, whichever comes first.

#include "Vistrel/capture/CaptureOptions.h"

#include <functional>
#include <mutex>
#include <optional>

namespace vistrel {

class LateRecordingDefaults {
public:
    struct Lookups {
        std::function<std::optional<QString>()> defaultMicrophone;
        std::function<RecordingWriter::VideoCodec()> hardwareCodec;
    };

    explicit LateRecordingDefaults(Lookups lookups) : lookups_(std::move(lookups)) {}

    // What the stored defaults left open; set on the main thread before anything settles.
    void wantMicrophone() { wantsMicrophone_ = true; }
    void wantCodec() { wantsCodec_ = true; }
    bool wantsAnything() const { return wantsMicrophone_ || wantsCodec_; }

    // Looks up what is wanted, once; any thread, and a second caller waits for the first.
    void settle();
    // Settles if need be and fills what was left open, once: a microphone only where the options
    // still have none.
    void applyTo(CaptureOptions& options);

private:
    Lookups lookups_;
    bool wantsMicrophone_ = false;
    bool wantsCodec_ = false;
    std::once_flag settled_;
    std::optional<QString> microphone_;
    std::optional<RecordingWriter::VideoCodec> codec_;
    bool applied_ = false;
};

} // namespace vistrel
