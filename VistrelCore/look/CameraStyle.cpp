#include "VistrelCore/look/CameraStyle.h"

#include "VistrelCore/look/OutputVersion.h"

namespace vistrel {
namespace {

using Anchor = CameraStyle::Anchor;
using Corner = CameraStyle::Corner;

constexpr double kGridFractions[] = {0, 0.5, 1};

// An old document placed the camera in a corner; one that names no corner reads as the default.
Anchor anchorFromLegacyCorner(const QJsonValue& corner) {
    const auto read = corner.isString() ? enumFromText<Corner>(corner.toString()) : std::nullopt;
    switch (read.value_or(Corner::bottomRight)) {
    case Corner::bottomRight:
        return Anchor::bottomRight;
    case Corner::bottomLeft:
        return Anchor::bottomLeft;
    case Corner::topRight:
        return Anchor::topRight;
    case Corner::topLeft:
        return Anchor::topLeft;
    }
    return Anchor::bottomRight;
}

std::optional<NPoint> readCustomCenter(const QJsonValue& value) {
    const auto point = NPoint::fromJson(value);
    if (!point) return std::nullopt;
    return NPoint{clampFinite(point->x, 0, 1), clampFinite(point->y, 0, 1)};
}

} // namespace

QString CameraStyle::displayName(Shape shape) {
    switch (shape) {
    case Shape::circle:
        return QStringLiteral("Circle");
    case Shape::roundedRect:
        return QStringLiteral("Rounded");
    case Shape::square:
        return QStringLiteral("1:1");
    case Shape::r16x9:
        return QStringLiteral("16:9");
    case Shape::r3x2:
        return QStringLiteral("3:2");
    case Shape::r2x3:
        return QStringLiteral("2:3");
    case Shape::r9x16:
        return QStringLiteral("9:16");
    }
    return {};
}

double CameraStyle::aspect(Shape shape) {
    switch (shape) {
    case Shape::circle:
        return 1;
    case Shape::roundedRect:
        return 4.0 / 3;
    case Shape::square:
        return 1;
    case Shape::r16x9:
        return 16.0 / 9;
    case Shape::r3x2:
        return 1.5;
    case Shape::r2x3:
        return 2.0 / 3;
    case Shape::r9x16:
        return 9.0 / 16;
    }
    return 1;
}

QString CameraStyle::displayName(Anchor anchor) {
    switch (anchor) {
    case Anchor::topLeft:
        return QStringLiteral("Top left");
    case Anchor::topCenter:
        return QStringLiteral("Top centre");
    case Anchor::topRight:
        return QStringLiteral("Top right");
    case Anchor::middleLeft:
        return QStringLiteral("Middle left");
    case Anchor::center:
        return QStringLiteral("Centre");
    case Anchor::middleRight:
        return QStringLiteral("Middle right");
    case Anchor::bottomLeft:
        return QStringLiteral("Bottom left");
    case Anchor::bottomCenter:
        return QStringLiteral("Bottom centre");
    case Anchor::bottomRight:
        return QStringLiteral("Bottom right");
    }
    return {};
}

double CameraStyle::xFraction(Anchor anchor) {
    return kGridFractions[static_cast<int>(anchor) % 3];
}

double CameraStyle::yFraction(Anchor anchor) {
    return kGridFractions[static_cast<int>(anchor) / 3];
}

QString CameraStyle::displayName(BackgroundEffect effect) {
    switch (effect) {
    case BackgroundEffect::none:
        return QStringLiteral("None");
    case BackgroundEffect::blur:
        return QStringLiteral("Blur");
    case BackgroundEffect::color:
        return QStringLiteral("Colour");
    case BackgroundEffect::remove:
        return QStringLiteral("Remove");
    }
    return {};
}

const RGBAColor& CameraStyle::defaultBackgroundColor() {
    static const RGBAColor color = RGBAColor::parse(QStringLiteral("#1A1E33"));
    return color;
}

void CameraStyle::apply(const OutputVersionCamera& placement) {
    anchor = placement.anchor;
    customCenter = placement.customCenter;
    size = placement.size;
    shape = placement.shape;
    defaultLayout = placement.defaultLayout;
    splitRatio = placement.splitRatio;
    splitCameraFirst = placement.splitCameraFirst;
    roundness = placement.roundness;
    margin = placement.margin;
}

std::optional<CameraStyle> CameraStyle::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const CameraStyle defaults;
    CameraStyle style;
    style.visible = decodeBool(object, u"visible", defaults.visible);
    style.shape = decodeTolerantEnum(object, u"shape", defaults.shape, Shape::circle);
    style.size = decodeClampedDouble(object, u"size", defaults.size, 0.02, 1);
    const QJsonValue anchor = object.value(u"anchor");
    style.anchor = anchor.isUndefined() || anchor.isNull() ? anchorFromLegacyCorner(object.value(u"corner"))
                                                           : decodeTolerantEnum(anchor, Anchor::bottomRight);
    style.customCenter = readCustomCenter(object.value(u"customCenter"));
    style.margin = decodeClampedDouble(object, u"margin", defaults.margin, 0, 0.5);
    style.mirror = decodeBool(object, u"mirror", defaults.mirror);
    style.borderWidth = decodeClampedDouble(object, u"borderWidth", defaults.borderWidth, 0, 0.1);
    style.borderColor = RGBAColor::fromJson(object.value(u"borderColor")).value_or(defaults.borderColor);
    style.defaultLayout = decodeTolerantEnum(object, u"defaultLayout", defaults.defaultLayout,
                                             LayoutSegment::Layout::pictureInPicture);
    style.splitRatio = decodeClampedDouble(object, u"splitRatio", defaults.splitRatio, 0.05, 0.95);
    style.splitCameraFirst = decodeBool(object, u"splitCameraFirst", defaults.splitCameraFirst);
    style.backgroundEffect =
        decodeTolerantEnum(object, u"backgroundEffect", defaults.backgroundEffect, BackgroundEffect::none);
    style.backgroundColor =
        RGBAColor::fromJson(object.value(u"backgroundColor")).value_or(defaults.backgroundColor);
    if (const auto roundness = decodeFiniteIfPresent(object, u"roundness"))
        style.roundness = clampFinite(*roundness, 0, 0.5);
    return style;
}

QJsonObject CameraStyle::toJson() const {
    QJsonObject object{
        {QStringLiteral("visible"), visible},
        {QStringLiteral("shape"), encodeEnum(shape)},
        {QStringLiteral("size"), size},
        {QStringLiteral("anchor"), encodeEnum(anchor)},
        {QStringLiteral("margin"), margin},
        {QStringLiteral("mirror"), mirror},
        {QStringLiteral("borderWidth"), borderWidth},
        {QStringLiteral("borderColor"), borderColor.toJson()},
        {QStringLiteral("defaultLayout"), encodeEnum(defaultLayout)},
        {QStringLiteral("splitRatio"), splitRatio},
        {QStringLiteral("splitCameraFirst"), splitCameraFirst},
        {QStringLiteral("backgroundEffect"), encodeEnum(backgroundEffect)},
        {QStringLiteral("backgroundColor"), backgroundColor.toJson()},
    };
    if (customCenter) object.insert(QStringLiteral("customCenter"), customCenter->toJson());
    if (roundness) object.insert(QStringLiteral("roundness"), *roundness);
    return object;
}

size_t qHash(const CameraStyle& s, size_t seed) {
    seed = qHashMulti(seed, s.visible, static_cast<int>(s.shape), s.size + 0.0, static_cast<int>(s.anchor),
                      s.customCenter.has_value(), s.customCenter ? qHash(*s.customCenter) : 0, s.margin + 0.0,
                      s.mirror, s.borderWidth + 0.0, s.borderColor);
    return qHashMulti(seed, static_cast<int>(s.defaultLayout), s.splitRatio + 0.0, s.splitCameraFirst,
                      static_cast<int>(s.backgroundEffect), s.backgroundColor, s.roundness.has_value(),
                      s.roundness.value_or(0) + 0.0);
}

} // namespace vistrel
