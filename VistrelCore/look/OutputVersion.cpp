#include "VistrelCore/look/OutputVersion.h"

#include "VistrelCore/look/Look.h"

#include <algorithm>

namespace vistrel {
namespace {

constexpr double kDefaultPadding = 0.07;

std::optional<NPoint> readCenter(const QJsonValue& value) {
    const auto point = NPoint::fromJson(value);
    if (!point) return std::nullopt;
    return NPoint{clampFinite(point->x, 0, 1), clampFinite(point->y, 0, 1)};
}

std::optional<QString> readName(const QJsonObject& object) {
    auto name = decodeOptionalString(object, u"name");
    if (name && name->trimmed().isEmpty()) return std::nullopt;
    return name;
}

} // namespace

OutputVersionCamera::OutputVersionCamera(const CameraStyle& style)
    : anchor(style.anchor), customCenter(style.customCenter), size(style.size), shape(style.shape),
      defaultLayout(style.defaultLayout), splitRatio(style.splitRatio),
      splitCameraFirst(style.splitCameraFirst), roundness(style.roundness), margin(style.margin) {}

std::optional<OutputVersionCamera> OutputVersionCamera::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const OutputVersionCamera defaults;
    OutputVersionCamera camera;
    camera.anchor = decodeTolerantEnum(object, u"anchor", defaults.anchor, defaults.anchor);
    camera.customCenter = readCenter(object.value(u"customCenter"));
    camera.size = decodeClampedDouble(object, u"size", defaults.size, 0.02, 1);
    camera.shape = decodeTolerantEnum(object, u"shape", defaults.shape, defaults.shape);
    camera.defaultLayout =
        decodeTolerantEnum(object, u"defaultLayout", defaults.defaultLayout, defaults.defaultLayout);
    camera.splitRatio = decodeClampedDouble(object, u"splitRatio", defaults.splitRatio, 0.05, 0.95);
    camera.splitCameraFirst = decodeBool(object, u"splitCameraFirst", defaults.splitCameraFirst);
    if (const auto roundness = decodeFiniteIfPresent(object, u"roundness"))
        camera.roundness = clampFinite(*roundness, 0, 0.5);
    camera.margin = decodeClampedDouble(object, u"margin", defaults.margin, 0, 0.5);
    return camera;
}

QJsonObject OutputVersionCamera::toJson() const {
    QJsonObject object{
        {QStringLiteral("anchor"), encodeEnum(anchor)},
        {QStringLiteral("size"), size},
        {QStringLiteral("shape"), encodeEnum(shape)},
        {QStringLiteral("defaultLayout"), encodeEnum(defaultLayout)},
        {QStringLiteral("splitRatio"), splitRatio},
        {QStringLiteral("splitCameraFirst"), splitCameraFirst},
        {QStringLiteral("margin"), margin},
    };
    if (customCenter) object.insert(QStringLiteral("customCenter"), customCenter->toJson());
    if (roundness) object.insert(QStringLiteral("roundness"), *roundness);
    return object;
}

OutputVersion::OutputVersion(const QUuid& id, const std::optional<QString>& name, const Look& look)
    : id(id), name(name), aspect(look.aspect), crop(look.crop), padding(look.padding),
      edgeToEdge(look.edgeToEdge), camera(look.camera) {}

QString OutputVersion::displayName() const {
    return name.value_or(enumText(aspect));
}

QString OutputVersion::aspectFileLabel() const {
    return enumText(aspect).replace(u':', u'x');
}

OutputVersion OutputVersion::derived(AspectRatio target) const {
    OutputVersion version = *this;
    version.id = newId();
    version.name.reset();
    version.aspect = target;
    if (target == aspect) return version;

    version.camera.customCenter.reset();
    const bool fromPortrait = AspectRatios::isPortrait(aspect);
    const bool toPortrait = AspectRatios::isPortrait(target);
    const CameraStyle defaults;
    if (toPortrait && !fromPortrait) {
        version.camera.anchor = CameraStyle::Anchor::bottomCenter;
        version.camera.size = std::max(version.camera.size, 0.3);
    } else if (fromPortrait && !toPortrait) {
        if (version.camera.anchor == CameraStyle::Anchor::bottomCenter ||
            version.camera.anchor == CameraStyle::Anchor::topCenter)
            version.camera.anchor = defaults.anchor;
        version.camera.size = std::min(version.camera.size, defaults.size);
    }
    return version;
}

std::optional<OutputVersion> OutputVersion::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    OutputVersion version;
    version.id = decodeIdOrNew(object, u"id");
    version.name = readName(object);
    version.aspect = decodeTolerantEnum(object, u"aspect", AspectRatio::r16x9, AspectRatio::r16x9);
    version.crop = NRect::fromJson(object.value(u"crop")).value_or(NRect::unit).clampedCrop();
    version.padding = decodeClampedDouble(object, u"padding", kDefaultPadding, 0, 0.45);
    version.edgeToEdge = decodeBool(object, u"edgeToEdge", false);
    version.camera = Camera::fromJson(object.value(u"camera")).value_or(Camera());
    return version;
}

QJsonObject OutputVersion::toJson() const {
    QJsonObject object{
        {QStringLiteral("id"), uuidText(id)},        {QStringLiteral("aspect"), encodeEnum(aspect)},
        {QStringLiteral("crop"), crop.toJson()},     {QStringLiteral("padding"), padding},
        {QStringLiteral("camera"), camera.toJson()},
    };
    if (name) object.insert(QStringLiteral("name"), *name);
    if (edgeToEdge) object.insert(QStringLiteral("edgeToEdge"), true);
    return object;
}

size_t qHash(const OutputVersionCamera& c, size_t seed) {
    return qHashMulti(seed, static_cast<int>(c.anchor), c.customCenter.has_value(),
                      c.customCenter ? qHash(*c.customCenter) : 0, c.size + 0.0, static_cast<int>(c.shape),
                      static_cast<int>(c.defaultLayout), c.splitRatio + 0.0, c.splitCameraFirst,
                      c.roundness.has_value(), c.roundness.value_or(0) + 0.0, c.margin + 0.0);
}

size_t qHash(const OutputVersion& v, size_t seed) {
    return qHashMulti(seed, v.id, v.name.has_value(), v.name.value_or(QString()), static_cast<int>(v.aspect),
                      v.crop, v.padding + 0.0, v.edgeToEdge, v.camera);
}

} // namespace vistrel
