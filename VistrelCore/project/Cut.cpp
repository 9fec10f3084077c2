#include "VistrelCore/project/Cut.h"

namespace vistrel {

std::optional<Cut> Cut::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto range = TimeRange::fromJson(object.value(u"range"));
    if (!range) return std::nullopt;
    Cut cut;
    cut.range = *range;
    cut.reason = decodeTolerantEnum(object.value(u"reason"), Reason::manual);
    cut.id = decodeIdOrNew(object, u"id");
    return cut;
}

QJsonObject Cut::toJson() const {
    return {{QStringLiteral("id"), uuidText(id)},
            {QStringLiteral("range"), range.toJson()},
            {QStringLiteral("reason"), encodeEnum(reason)}};
}

} // namespace vistrel
