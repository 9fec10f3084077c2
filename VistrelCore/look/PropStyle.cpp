#include "VistrelCore/look/PropStyle.h"

#include "VistrelCore/look/props/PropLibrary.h"

#include <QVariant>

#include <cmath>

namespace vistrel {
namespace {

PropEnter defaultEnter(const PropKind* kind) {
    return kind ? kind->enter : PropEnter::pop;
}

PropEmphasis defaultEmphasis(const PropKind* kind) {
    return kind ? kind->emphasis : PropEmphasis::none;
}

// A stored text naming a case exactly; anything else is unset.
template <typename E> std::optional<E> decodeOptionalEnum(const QJsonObject& object, QStringView key) {
    const QJsonValue value = object.value(key);
    if (!value.isString()) return std::nullopt;
    return enumFromText<E>(value.toString());
}

// A non-negative whole number; fractions, huge or non-finite numbers and other kinds give nothing.
std::optional<std::int64_t> decodeClickIndex(const QJsonObject& object, QStringView key) {
    const QJsonValue value = object.value(key);
    if (!value.isDouble()) return std::nullopt;
    std::int64_t index = 0;
    if (value.toVariant().typeId() == QMetaType::LongLong) {
        index = value.toInteger();
    } else {
        const double number = value.toDouble();
        // 2^63 is exact in a double, so this bound keeps the cast in range.
        if (!std::isfinite(number) || number != std::trunc(number) ||
            std::fabs(number) >= 9223372036854775808.0)
            return std::nullopt;
        index = static_cast<std::int64_t>(number);
    }
    if (index < 0) return std::nullopt;
    return index;
}

} // namespace

PropStyle::PropStyle(QString id, double rotation, std::optional<PropEnter> enter, PropExit exit,
                     std::optional<PropEmphasis> emphasis, std::optional<std::int64_t> click)
    : id(std::move(id)), rotation(normalizedRotation(rotation)), exit(exit), click(click) {
    const PropKind* const catalogueKind = kind();
    this->enter = enter.value_or(defaultEnter(catalogueKind));
    this->emphasis = emphasis.value_or(defaultEmphasis(catalogueKind));
}

const PropKind* PropStyle::kind() const {
    return PropLibrary::kind(id);
}

double PropStyle::normalizedRotation(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    double r = std::fmod(degrees, 360.0);
    if (r > 180)
        r -= 360;
    else if (r <= -180)
        r += 360;
    return std::fabs(r) < 0.001 ? 0 : r;
}

std::optional<PropStyle> PropStyle::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    QString id = decodeString(object, u"id");
    if (id.isEmpty()) id = QStringLiteral("box");
    return PropStyle(
        id, decodeDouble(object, u"rotation", 0), decodeOptionalEnum<PropEnter>(object, u"enter"),
        decodeTolerantEnum(object.value(u"exit"), PropExit::fade),
        decodeOptionalEnum<PropEmphasis>(object, u"emphasis"), decodeClickIndex(object, u"click"));
}

QJsonObject PropStyle::toJson() const {
    const PropKind* const catalogueKind = kind();
    QJsonObject object{{QStringLiteral("id"), id}};
    if (rotation != 0) object.insert(QStringLiteral("rotation"), rotation);
    if (enter != defaultEnter(catalogueKind)) object.insert(QStringLiteral("enter"), encodeEnum(enter));
    if (exit == PropExit::shrink) object.insert(QStringLiteral("exit"), encodeEnum(exit));
    if (emphasis != defaultEmphasis(catalogueKind))
        object.insert(QStringLiteral("emphasis"), encodeEnum(emphasis));
    if (click) object.insert(QStringLiteral("click"), static_cast<qint64>(*click));
    return object;
}

} // namespace vistrel
