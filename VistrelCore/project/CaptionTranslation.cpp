#include "VistrelCore/project/CaptionTranslation.h"

#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <algorithm>

namespace vistrel {

std::optional<CaptionTranslation::Line> CaptionTranslation::Line::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    Line line;
    line.start = clampSeconds(decodeDouble(object, u"start", 0));
    const auto end = decodeFiniteIfPresent(object, u"end");
    line.end = end ? std::max(clampSeconds(*end), line.start) : line.start;
    line.text = decodeString(object, u"text");
    return line;
}

QJsonObject CaptionTranslation::Line::toJson() const {
    return {{QStringLiteral("start"), start}, {QStringLiteral("end"), end}, {QStringLiteral("text"), text}};
}

std::optional<CaptionTranslation> CaptionTranslation::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto language = decodeOptionalString(object, u"language");
    if (!language) return std::nullopt;
    return CaptionTranslation{*language, decodeElements<Line>(object, u"lines")};
}

QJsonObject CaptionTranslation::toJson() const {
    return {{QStringLiteral("language"), language}, {QStringLiteral("lines"), encodeElements(lines)}};
}

} // namespace vistrel
