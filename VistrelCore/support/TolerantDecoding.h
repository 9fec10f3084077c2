#pragma once

// Forgiving readers shared by every document of the core. A missing, null, mistyped or
// non-finite value never fails a document: it takes the field's default. Only a value of
// the wrong JSON kind at record level fails (the record's fromJson returns nothing).

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace vistrel {

// ---- Text-stored enumerations -------------------------------------------------------------
//
// Every enumeration stored as text specialises kEnumTexts with one entry per case:
//   template <> inline constexpr std::array kEnumTexts<JoinPoint::Transition> = { ... };

template <typename E>
struct EnumText {
    E value;
    const char* text;
};

template <typename E>
inline constexpr std::array<EnumText<E>, 0> kEnumTexts{};

template <typename E>
QString enumText(E value) {
    for (const auto& entry : kEnumTexts<E>)
        if (entry.value == value) return QString::fromLatin1(entry.text);
    return {};
}

template <typename E>
std::optional<E> enumFromText(QStringView text) {
    for (const auto& entry : kEnumTexts<E>)
        if (text == QLatin1String(entry.text)) return entry.value;
    return std::nullopt;
}

// The case whose stored text equals the value exactly (case-sensitive, untrimmed), else the
// fallback. Never fails.
template <typename E>
E decodeTolerantEnum(const QJsonValue& value, E fallback) {
    if (!value.isString()) return fallback;
    return enumFromText<E>(value.toString()).value_or(fallback);
}

// Reads `key` of `object` as an enumeration: absent or null gives `missing` (the record's
// default), a present but unusable value gives `fallback` (the enumeration's own fallback).
template <typename E>
E decodeTolerantEnum(const QJsonObject& object, QStringView key, E missing, E fallback) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) return missing;
    return decodeTolerantEnum(value, fallback);
}

template <typename E>
QJsonValue encodeEnum(E value) {
    return enumText(value);
}

// ---- Numbers ------------------------------------------------------------------------------

// The number under `key`, unclamped; absent when missing, null, not a number or not finite.
std::optional<double> decodeFiniteIfPresent(const QJsonObject& object, QStringView key);

// The finite number under `key`, or `fallback`.
double decodeDouble(const QJsonObject& object, QStringView key, double fallback);

// The finite number under `key` limited to lo...hi, or `fallback` (unclamped) when there is none.
double decodeClampedDouble(const QJsonObject& object, QStringView key, double fallback, double lo, double hi);

struct IntRange {
    std::int64_t lo;
    std::int64_t hi;
};

// A whole number is taken; a finite number with a fraction below 1e15 in magnitude is truncated
// toward zero; either is then clamped into `range` when one is given. Anything else (missing,
// null, text, flag, larger or non-finite number) gives `fallback`, unclamped. Never fails.
std::int64_t decodeTolerantInt(const QJsonObject& object, QStringView key, std::int64_t fallback,
                               std::optional<IntRange> range = std::nullopt);

// Limits a finite value to lo...hi; NaN gives lo.
double clampFinite(double value, double lo, double hi);

// ---- Other scalars ------------------------------------------------------------------------

bool decodeBool(const QJsonObject& object, QStringView key, bool fallback);
QString decodeString(const QJsonObject& object, QStringView key, const QString& fallback = {});
std::optional<QString> decodeOptionalString(const QJsonObject& object, QStringView key);

// The UUID under `key`, or a fresh random one when it is absent or unreadable.
QUuid decodeIdOrNew(const QJsonObject& object, QStringView key);
std::optional<QUuid> decodeOptionalId(const QJsonObject& object, QStringView key);
QUuid newId();
// Upper-case, without braces: the form every document stores.
QString uuidText(const QUuid& id);

// ISO 8601 internet date-time in UTC without fractional seconds.
QString isoDateText(const QDateTime& date);
std::optional<QDateTime> decodeDate(const QJsonObject& object, QStringView key);

// ---- Lists --------------------------------------------------------------------------------

template <typename T>
struct LossyList {
    std::vector<T> items;
    int dropped = 0;
};

// Reads each element with `read` (QJsonValue -> std::optional<T>); elements that fail are
// skipped and counted.
template <typename T, typename Reader>
LossyList<T> decodeLossyArray(const QJsonArray& array, Reader&& read) {
    LossyList<T> list;
    list.items.reserve(static_cast<std::size_t>(array.size()));
    for (const QJsonValue& element : array) {
        if (std::optional<T> item = read(element))
            list.items.push_back(std::move(*item));
        else
            ++list.dropped;
    }
    return list;
}

// Fails (nothing) when `value` is not an array.
template <typename T>
std::optional<LossyList<T>> decodeLossyList(const QJsonValue& value) {
    if (!value.isArray()) return std::nullopt;
    return decodeLossyArray<T>(value.toArray(), [](const QJsonValue& v) { return T::fromJson(v); });
}

// The list-valued key of a record: missing or not an array gives the empty list.
template <typename T>
std::vector<T> decodeElements(const QJsonObject& object, QStringView key) {
    const QJsonValue value = object.value(key);
    if (!value.isArray()) return {};
    return decodeLossyArray<T>(value.toArray(), [](const QJsonValue& v) { return T::fromJson(v); }).items;
}

template <typename T>
QJsonArray encodeElements(const std::vector<T>& items) {
    QJsonArray array;
    for (const T& item : items) array.append(item.toJson());
    return array;
}

} // namespace vistrel
