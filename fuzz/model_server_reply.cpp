// What a language model server on this computer answers: a whole chat completion, one streamed
// as server-sent events in pieces of any size, a list of models, an error page.

#include "FuzzSupport.h"

#include "Vistrel/platform/linux/localmodel/ChatCompletions.h"

using namespace vistrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray body = fuzz::bytes(data, size);
    ChatCompletions::reply(body, true);
    ChatCompletions::reply(body, false);
    ChatCompletions::modelNames(body);
    ChatCompletions::serverReason(body);
    ChatCompletions::jsonAnswer(QString::fromUtf8(body));
    // The first byte chooses where the stream breaks into pieces.
    const qsizetype piece = size > 0 ? 1 + data[0] % 64 : 1;
    ChatCompletions::StreamReader stream;
    for (qsizetype at = 0; at < body.size(); at += piece) stream.feed(body.mid(at, piece));
    ChatCompletions::reply(stream, true);
    return 0;
}
