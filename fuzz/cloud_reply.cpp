// What the cloud client makes of its service's replies: every record, the reactions and an error
// reply's code and message. A link that decodes is always a web link.

#include "FuzzSupport.h"

#include "Vistrel/cloud/CloudError.h"
#include "Vistrel/cloud/CloudRecords.h"
#include "Vistrel/cloud/CloudTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace vistrel;
using namespace vistrel::cloud;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);
    CloudError::fromReply(500, bytes);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const QJsonValue value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    decodeMe(value);
    decodeWorkspaceDetail(value);
    const Reactions reactions = Reactions::decode(value);
    reactions.orderedCounts();
    for (const Reactions::Moment& moment : reactions.orderedMoments())
        clockText(moment.atSeconds);
    for (const QJsonValue& candidate : {value, document.object().value(QLatin1String("video"))})
        if (const auto video = decodeVideo(candidate)) {
            if (!isWebLink(video->url)) __builtin_trap();
            linkDetails(*video, true);
        }
    if (const auto videos = decodeVideos(document.object().value(QLatin1String("videos"))))
        for (const Video& video : *videos)
            if (!isWebLink(video.url)) __builtin_trap();
    return 0;
}
