#include "VistrelCore/guides/Guide.h"

#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

std::optional<Guide> Guide::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    return Guide{decodeString(object, u"title"), decodeString(object, u"intro"),
                 decodeElements<GuideStep>(object, u"steps")};
}

QJsonObject Guide::toJson() const {
    return {
        {QStringLiteral("title"), title},
        {QStringLiteral("intro"), intro},
        {QStringLiteral("steps"), encodeElements(steps)},
    };
}

} // namespace vistrel
