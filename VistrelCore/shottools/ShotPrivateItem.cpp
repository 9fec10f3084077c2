#include "VistrelCore/shottools/ShotPrivateItem.h"

#include "VistrelCore/privacy/PIIFinding.h"

namespace vistrel {

QString ShotPrivateItem::maskedText() const { return PIIFinding::maskedText(kind, text); }

std::optional<ShotPrivateItem> ShotPrivateItem::fromJson(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const QJsonValue kind = object.value(QStringLiteral("kind"));
    const QJsonValue text = object.value(QStringLiteral("text"));
    const auto rect = NRect::fromJson(object.value(QStringLiteral("rect")));
    if (!value.isObject() || !kind.isString() || !text.isString() || !rect) return std::nullopt;
    const auto known = PIIDetector::kindFromRawValue(kind.toString());
    if (!known) return std::nullopt;
    return ShotPrivateItem{*known, text.toString(), *rect};
}

QJsonObject ShotPrivateItem::toJson() const {
    return {{QStringLiteral("kind"), PIIDetector::rawValue(kind)}, {QStringLiteral("text"), text}, {QStringLiteral("rect"), rect.toJson()}};
}

} // namespace vistrel
