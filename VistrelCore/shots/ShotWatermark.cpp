#include "VistrelCore/shots/ShotWatermark.h"

#include "VistrelCore/shots/UnknownKeys.h"

namespace vistrel {

ShotWatermark::ShotWatermark(const BrandPreset& brand)
    : kind(brand.logo ? Kind::logo : Kind::text), brandID(brand.id) {}

QString ShotWatermark::resolvedText(const BrandPreset* brand) const {
    if (!text.trimmed().isEmpty()) return text;
    return brand ? brand->name : QString();
}

const BrandPreset* ShotWatermark::brand(const std::vector<BrandPreset>& kits, const QString& defaultID) const {
    for (const QString& id : {brandID.value_or(QString()), defaultID})
        for (const BrandPreset& kit : kits)
            if (!id.isEmpty() && kit.id == id) return &kit;
    return nullptr;
}

std::optional<ShotWatermark> ShotWatermark::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    ShotWatermark w;
    w.enabled = decodeBool(o, u"enabled", true);
    w.kind = decodeTolerantEnum(o, u"kind", Kind::text, Kind::text);
    w.text = decodeString(o, u"text").left(kMaxTextLength);
    w.brandID = decodeOptionalString(o, u"brandID");
    w.position = decodeTolerantEnum(o, u"position", Position::bottomRight, Position::bottomRight);
    w.opacity = decodeClampedDouble(o, u"opacity", 0.5, 0, 1);
    w.size = decodeClampedDouble(o, u"size", 0.15, 0.02, 1);
    w.unknownKeys =
        UnknownKeys::collect(o, {QStringLiteral("enabled"), u"kind", u"text", u"brandID", u"position", u"opacity", u"size"});
    return w;
}

QJsonObject ShotWatermark::toJson() const {
    QJsonObject o{{QStringLiteral("enabled"), enabled},          {QStringLiteral("kind"), encodeEnum(kind)}, {QStringLiteral("text"), text},
                  {QStringLiteral("position"), encodeEnum(position)}, {QStringLiteral("opacity"), opacity},   {QStringLiteral("size"), size}};
    if (brandID) o.insert(u"brandID", *brandID);
    UnknownKeys::writeBack(o, unknownKeys);
    return o;
}

} // namespace vistrel
