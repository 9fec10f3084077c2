#include "VistrelCore/project/ZoomSegment.h"

namespace vistrel {
namespace {

std::optional<ZoomSegment::Focus> failFocus(QString* error, const char* message) {
    if (error) *error = QString::fromLatin1(message);
    return std::nullopt;
}

} // namespace

std::optional<ZoomSegment::Focus> ZoomSegment::Focus::fromJson(const QJsonValue& value, QString* error) {
    if (!value.isObject()) return failFocus(error, "Expected an object for the zoom focus.");
    const QJsonObject object = value.toObject();
    const bool hasFollow = object.contains(u"followCursor");
    const bool hasFixed = object.contains(u"fixed");
    if (hasFollow == hasFixed) return failFocus(error, "Invalid number of keys found, expected one.");
    if (hasFollow) {
        if (!object.value(u"followCursor").isObject())
            return failFocus(error, "Expected an object under \"followCursor\".");
        return followCursor();
    }
    const QJsonValue payload = object.value(u"fixed");
    if (!payload.isObject()) return failFocus(error, "Expected an object under \"fixed\".");
    const auto centre = NPoint::fromJson(payload.toObject().value(u"_0"));
    if (!centre) return failFocus(error, "Expected a point under \"fixed\".\"_0\".");
    return fixed(*centre);
}

QJsonObject ZoomSegment::Focus::toJson() const {
    if (!fixedPoint) return {{QStringLiteral("followCursor"), QJsonObject()}};
    return {{QStringLiteral("fixed"), QJsonObject{{QStringLiteral("_0"), fixedPoint->toJson()}}}};
}

ZoomSegment::ZoomSegment(TimeRange range, double scale, Focus focus, Source source,
                         std::optional<ZoomAngle> angle)
    : range(range), scale(clampFinite(scale, kMinScale, kMaxScale)), focus(focus), source(source),
      angle(angle) {}

std::optional<ZoomSegment> ZoomSegment::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto range = TimeRange::fromJson(object.value(u"range"));
    if (!range) return std::nullopt;
    ZoomSegment zoom;
    zoom.range = *range;
    zoom.scale = decodeClampedDouble(object, u"scale", 2, kMinScale, kMaxScale);
    zoom.focus = Focus::fromJson(object.value(u"focus")).value_or(Focus::followCursor());
    zoom.source = decodeTolerantEnum(object.value(u"source"), Source::manual);
    zoom.id = decodeIdOrNew(object, u"id");
    zoom.angle = ZoomAngle::fromJson(object.value(u"angle"));
    return zoom;
}

QJsonObject ZoomSegment::toJson() const {
    QJsonObject object{{QStringLiteral("id"), uuidText(id)},
                       {QStringLiteral("range"), range.toJson()},
                       {QStringLiteral("scale"), scale},
                       {QStringLiteral("focus"), focus.toJson()},
                       {QStringLiteral("source"), encodeEnum(source)}};
    if (angle) object.insert(QStringLiteral("angle"), angle->toJson());
    return object;
}

} // namespace vistrel
