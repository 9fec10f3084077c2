// The organiser's "organize.json" in a package someone else sent, read as the store reads it and
// written back the way an update would.

#include "FuzzSupport.h"

#include "VistrelCore/organize/OrganizeInfo.h"

using namespace vistrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<QJsonValue> value = fuzz::json(data, size);
    if (!value) return 0;
    if (const std::optional<OrganizeInfo> info = OrganizeInfo::fromJson(*value))
        OrganizeInfo::fromJson(info->toJson());
    return 0;
}
