// The recording presets file and the project types file, read as the stores read them.

#include "FuzzSupport.h"

#include "VistrelCore/library/ProjectType.h"
#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/support/TolerantDecoding.h"

using namespace vistrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<QJsonValue> value = fuzz::json(data, size);
    if (!value) return 0;
    if (const auto presets = decodeLossyList<RecordingPreset>(*value))
        for (const RecordingPreset& preset : presets->items)
            RecordingPreset::fromJson(preset.toJson());
    if (const auto types = decodeLossyList<ProjectType>(*value))
        for (const ProjectType& type : types->items)
            ProjectType::fromJson(type.toJson());
    return 0;
}
