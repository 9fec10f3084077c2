// An input log: clicks, keys and cursor samples of a recording.

#include "FuzzSupport.h"

#include "VistrelCore/inputs/InputLog.h"

using namespace vistrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<QJsonValue> value = fuzz::json(data, size);
    if (!value) return 0;
    if (const std::optional<InputLog> log = InputLog::fromJson(*value)) InputLog::fromJson(log->toJson());
    return 0;
}
