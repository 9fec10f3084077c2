#include "VistrelCore/project/Annotation.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

std::optional<double> Annotation::normalizedTextSize(std::optional<double> factor) {
    if (!factor || !std::isfinite(*factor)) return std::nullopt;
    if (std::fabs(*factor - 1) <= 0.001) return std::nullopt;
    return std::clamp(*factor, kMinTextSize, kMaxTextSize);
}

std::optional<Annotation> Annotation::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    Annotation annotation;
    annotation.kind = decodeTolerantEnum(object.value(u"kind"), Kind::box);
    const auto range = TimeRange::fromJson(object.value(u"range"));
    if (!range) return std::nullopt;
    annotation.range = *range;
    annotation.rect = NRect::fromJson(object.value(u"rect")).value_or(defaultRect());
    annotation.text = decodeString(object, u"text");
    annotation.color = RGBAColor::fromJson(object.value(u"color")).value_or(RGBAColor::coral());
    annotation.textSize = normalizedTextSize(decodeFiniteIfPresent(object, u"textSize"));
    annotation.id = decodeIdOrNew(object, u"id");
    if (annotation.kind == Kind::prop)
        annotation.prop =
            PropStyle::fromJson(object.value(u"prop")).value_or(PropStyle(QStringLiteral("box")));
    return annotation;
}

QJsonObject Annotation::toJson() const {
    QJsonObject object{{QStringLiteral("id"), uuidText(id)},
                       {QStringLiteral("kind"), encodeEnum(kind)},
                       {QStringLiteral("range"), range.toJson()},
                       {QStringLiteral("rect"), rect.toJson()},
                       {QStringLiteral("text"), text},
                       {QStringLiteral("color"), color.toJson()}};
    if (textSize) object.insert(QStringLiteral("textSize"), *textSize);
    if (prop) object.insert(QStringLiteral("prop"), prop->toJson());
    return object;
}

} // namespace vistrel
