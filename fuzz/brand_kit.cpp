// A brand kit, alone and inside a brand preset.

#include "FuzzSupport.h"

#include "VistrelCore/look/BrandKit.h"
#include "VistrelCore/look/BrandPreset.h"

using namespace vistrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<QJsonValue> value = fuzz::json(data, size);
    if (!value) return 0;
    if (const std::optional<BrandKit> kit = BrandKit::fromJson(*value)) BrandKit::fromJson(kit->toJson());
    QString error;
    if (const std::optional<BrandPreset> preset = BrandPreset::fromJson(*value, &error))
        BrandPreset::fromJson(preset->toJson());
    return 0;
}
