#include "Vistrel/recording/PresetChoices.h"

#include "Vistrel/support/ReadOrEmpty.h"

namespace vistrel {

void applyPresetChoices(RecordingController& recorder, CaptureDevices& devices, const RecordingPreset& preset) {
    recorder.presetID = preset.id;
    recorder.options.systemAudio = preset.systemAudio;
    const auto defaultID = [&devices](CaptureKind kind) -> std::optional<QString> {
        const std::optional<CaptureDeviceInfo> device =
            readOrEmpty([&]() -> std::optional<CaptureDeviceInfo> { return devices.defaultDevice(kind); });
        return device ? std::optional<QString>(device->id) : std::nullopt;
    };
    recorder.chooseMicrophone(preset.useMicrophone ? defaultID(CaptureKind::microphone) : std::nullopt);
    if (!preset.useCamera)
        recorder.options.cameraID.reset();
    else if (!recorder.options.cameraID)
        recorder.options.cameraID = defaultID(CaptureKind::camera);
}

} // namespace vistrel
