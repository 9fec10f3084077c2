#include "VistrelCore/support/TolerantDecoding.h"

#include <algorithm>
#include <cmath>

#include <QVariant>

namespace vistrel {

std::optional<double> decodeFiniteIfPresent(const QJsonObject& object, QStringView key) {
    const QJsonValue value = object.value(key);
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

double decodeDouble(const QJsonObject& object, QStringView key, double fallback) {
    return decodeFiniteIfPresent(object, key).value_or(fallback);
}

double clampFinite(double value, double lo, double hi) {
    if (std::isnan(value)) return lo;
    return std::clamp(value, lo, hi);
}

double decodeClampedDouble(const QJsonObject& object, QStringView key, double fallback, double lo, double hi) {
    if (const auto number = decodeFiniteIfPresent(object, key)) return clampFinite(*number, lo, hi);
    return fallback;
}

std::int64_t decodeTolerantInt(const QJsonObject& object, QStringView key, std::int64_t fallback,
                               std::optional<IntRange> range) {
    const QJsonValue value = object.value(key);
    if (!value.isDouble()) return fallback;
    std::int64_t whole = 0;
    if (value.toVariant().typeId() == QMetaType::LongLong) {
        whole = value.toInteger();
    } else {
        const double number = value.toDouble();
        if (!std::isfinite(number) || std::fabs(number) >= 1e15) return fallback;
        whole = static_cast<std::int64_t>(std::trunc(number));
    }
    if (range) whole = std::clamp(whole, range->lo, range->hi);
    return whole;
}

bool decodeBool(const QJsonObject& object, QStringView key, bool fallback) {
    const QJsonValue value = object.value(key);
    return value.isBool() ? value.toBool() : fallback;
}

QString decodeString(const QJsonObject& object, QStringView key, const QString& fallback) {
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : fallback;
}

std::optional<QString> decodeOptionalString(const QJsonObject& object, QStringView key) {
    const QJsonValue value = object.value(key);
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

std::optional<QUuid> decodeOptionalId(const QJsonObject& object, QStringView key) {
    const QJsonValue value = object.value(key);
    if (!value.isString()) return std::nullopt;
    const QUuid id = QUuid::fromString(value.toString());
    if (id.isNull() && value.toString() != QLatin1String("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return id;
}

QUuid newId() { return QUuid::createUuid(); }

QUuid decodeIdOrNew(const QJsonObject& object, QStringView key) {
    if (const auto id = decodeOptionalId(object, key)) return *id;
    return newId();
}

QString uuidText(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

QString isoDateText(const QDateTime& date) {
    return date.toUTC().toString(Qt::ISODate);
}

std::optional<QDateTime> decodeDate(const QJsonObject& object, QStringView key) {
    const QJsonValue value = object.value(key);
    if (!value.isString()) return std::nullopt;
    QDateTime date = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!date.isValid()) return std::nullopt;
    return date.toUTC();
}

} // namespace vistrel
