// A recording script: the steps a scripted recording performs.

#include "FuzzSupport.h"

#include "VistrelCore/inputs/RecordingScript.h"
#include "VistrelCore/support/StrictJsonReader.h"

#include <QJsonDocument>

using namespace vistrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const RecordingScript script = RecordingScript::parse(fuzz::bytes(data, size));
        const QByteArray written = QJsonDocument(script.toJson()).toJson();
        if (!(RecordingScript::parse(written) == script)) __builtin_trap(); // a script reads back as written
    } catch (const RecordingScript::ScriptError&) {
    } catch (const StrictJsonReader::Error&) {
    }
    return 0;
}
