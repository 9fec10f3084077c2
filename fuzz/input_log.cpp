// An input log: clicks, keys and cursor samples of a recording, read from the JSON tree and from
// the file's text, whole and streamed in small pieces (which must agree with the whole).

#include "FuzzSupport.h"

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/inputs/InputLogFile.h"

#include <QBuffer>

#include <cstdlib>

using namespace vistrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray text = fuzz::bytes(data, size);
    const std::optional<InputLog> whole = InputLogFile::decode(text);
    QBuffer device(&text);
    device.open(QIODevice::ReadOnly);
    const std::optional<InputLog> streamed = InputLogFile::readWriterLayout(device, 1 + size % 61);
    if (streamed && streamed != whole) std::abort();

    const std::optional<QJsonValue> value = fuzz::json(data, size);
    if (!value) return 0;
    if (const std::optional<InputLog> log = InputLog::fromJson(*value)) InputLog::fromJson(log->toJson());
    return 0;
}
