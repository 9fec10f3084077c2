#include "VistrelCore/inputs/PictureChange.h"

#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

std::optional<PictureChange> PictureChange::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const auto t = decodeFiniteIfPresent(value.toObject(), u"t");
    if (!t) return std::nullopt;
    return PictureChange{*t};
}

QJsonObject PictureChange::toJson() const { return {{QStringLiteral("t"), t}}; }

} // namespace vistrel
