#include "VistrelCore/shots/ShotAnnotation.h"

#include "VistrelCore/shots/UnknownKeys.h"

namespace vistrel {

QString ShotAnnotation::Kind::name() const { return known == Known::other ? otherName : enumText(known); }

ShotAnnotation::Kind ShotAnnotation::Kind::fromName(const QString& name) {
    if (const auto k = enumFromText<Known>(name)) return {*k, {}};
    return other(name);
}

QString ShotAnnotation::Kind::title() const {
    switch (known) {
    case Known::arrow: return QStringLiteral("Arrow");
    case Known::box: return QStringLiteral("Box");
    case Known::step: return QStringLiteral("Numbered step");
    case Known::text: return QStringLiteral("Text");
    case Known::highlight: return QStringLiteral("Highlight");
    case Known::blur: return QStringLiteral("Blur");
    case Known::pixelate: return QStringLiteral("Pixelate");
    case Known::spotlight: return QStringLiteral("Spotlight");
    case Known::other: return otherName;
    }
    return otherName;
}

ShotAnnotation::ShotAnnotation(QUuid id, Kind kind, NRect rect, NPoint from, NPoint to, RGBAColor color,
                               double strokeWidth, QString text, double fontSize, TextStyle textStyle,
                               StepStyle stepStyle)
    : id(id), kind(std::move(kind)), rect(rect), from(from), to(to), color(color), strokeWidth(strokeWidth),
      text(std::move(text)), fontSize(fontSize), textStyle(textStyle), stepStyle(stepStyle) {}

ShotAnnotation ShotAnnotation::arrow(NPoint from, NPoint to, const RGBAColor& color) {
    ShotAnnotation a;
    a.kind = {Kind::Known::arrow, {}};
    a.rect = {0, 0, 0, 0};
    a.from = from;
    a.to = to;
    a.color = color;
    return a;
}

ShotAnnotation ShotAnnotation::step(NPoint point, const RGBAColor& color, StepStyle style, const QString& text) {
    ShotAnnotation a;
    a.kind = {Kind::Known::step, {}};
    a.rect = {point.x, point.y, 0, 0};
    a.color = color;
    a.text = text;
    a.stepStyle = style;
    return a;
}

ShotAnnotation ShotAnnotation::mark(Kind::Known kind, NRect rect, const RGBAColor& color) {
    ShotAnnotation a;
    a.kind = {kind, {}};
    a.rect = rect;
    a.color = color;
    return a;
}

std::optional<ShotAnnotation> ShotAnnotation::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue kind = o.value(u"kind");
    if (!kind.isString() || kind.toString().isEmpty()) return std::nullopt;
    ShotAnnotation a;
    a.id = decodeIdOrNew(o, u"id");
    a.kind = Kind::fromName(kind.toString());
    a.rect = NRect::fromJson(o.value(u"rect")).value_or(NRect{});
    a.from = NPoint::fromJson(o.value(u"from")).value_or(NPoint{});
    a.to = NPoint::fromJson(o.value(u"to")).value_or(NPoint{});
    a.color = RGBAColor::fromJson(o.value(u"color")).value_or(defaultColor());
    a.strokeWidth = decodeDouble(o, u"strokeWidth", kDefaultStrokeWidth);
    a.text = decodeString(o, u"text");
    a.fontSize = decodeDouble(o, u"fontSize", kDefaultFontSize);
    a.textStyle = decodeTolerantEnum(o, u"textStyle", TextStyle::filled, TextStyle::filled);
    a.stepStyle = decodeTolerantEnum(o, u"stepStyle", StepStyle::numbers, StepStyle::numbers);
    a.unknownKeys = UnknownKeys::collect(o, {QStringLiteral("id"), u"kind", u"rect", u"from", u"to", u"color", u"strokeWidth",
                                             u"text", u"fontSize", u"textStyle", u"stepStyle"});
    return a;
}

QJsonObject ShotAnnotation::toJson() const {
    QJsonObject o{{QStringLiteral("id"), uuidText(id)},
                  {QStringLiteral("kind"), kind.name()},
                  {QStringLiteral("rect"), rect.toJson()},
                  {QStringLiteral("from"), from.toJson()},
                  {QStringLiteral("to"), to.toJson()},
                  {QStringLiteral("color"), color.toJson()},
                  {QStringLiteral("strokeWidth"), strokeWidth},
                  {QStringLiteral("text"), text},
                  {QStringLiteral("fontSize"), fontSize},
                  {QStringLiteral("textStyle"), encodeEnum(textStyle)},
                  {QStringLiteral("stepStyle"), encodeEnum(stepStyle)}};
    UnknownKeys::writeBack(o, unknownKeys);
    return o;
}

} // namespace vistrel
