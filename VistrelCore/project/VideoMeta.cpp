#include "VistrelCore/project/VideoMeta.h"

#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

std::optional<VideoMeta> VideoMeta::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    return VideoMeta{decodeString(object, u"title"), decodeString(object, u"description"),
                     decodeElements<Chapter>(object, u"chapters")};
}

QJsonObject VideoMeta::toJson() const {
    return {
        {QStringLiteral("title"), title},
        {QStringLiteral("description"), description},
        {QStringLiteral("chapters"), encodeElements(chapters)},
    };
}

} // namespace vistrel
