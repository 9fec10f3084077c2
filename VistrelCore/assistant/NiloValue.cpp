#include "VistrelCore/assistant/NiloValue.h"

#include <QHashFunctions>

#include <cmath>

namespace vistrel {

std::optional<double> NiloValue::number() const {
    if (const auto* n = std::get_if<double>(&value)) return *n;
    return std::nullopt;
}

std::optional<QString> NiloValue::text() const {
    if (const auto* t = std::get_if<QString>(&value)) return *t;
    return std::nullopt;
}

std::optional<bool> NiloValue::flag() const {
    if (const auto* f = std::get_if<bool>(&value)) return *f;
    return std::nullopt;
}

QString NiloValue::description() const {
    if (const auto* n = std::get_if<double>(&value)) {
        const double v = *n;
        if (std::isfinite(v) && v == std::round(v) && std::abs(v) < 1e9)
            return QString::number(static_cast<qint64>(std::round(v)));
        return QString::asprintf("%g", v);
    }
    if (const auto* t = std::get_if<QString>(&value)) return *t;
    return std::get<bool>(value) ? QStringLiteral("yes") : QStringLiteral("no");
}

QJsonValue NiloValue::toJson() const {
    if (const auto* n = std::get_if<double>(&value)) return *n;
    if (const auto* t = std::get_if<QString>(&value)) return *t;
    return std::get<bool>(value);
}

std::optional<NiloValue> NiloValue::fromJson(const QJsonValue& json) {
    if (json.isBool()) return NiloValue(json.toBool());
    if (json.isDouble()) return NiloValue(json.toDouble());
    if (json.isString()) return NiloValue(json.toString());
    return std::nullopt;
}

bool NiloValue::operator==(const NiloValue& other) const {
    if (value.index() != other.value.index()) return false;
    if (const auto* n = std::get_if<double>(&value)) return *n == std::get<double>(other.value);
    if (const auto* t = std::get_if<QString>(&value)) return *t == std::get<QString>(other.value);
    return std::get<bool>(value) == std::get<bool>(other.value);
}

size_t qHash(const NiloValue& value, size_t seed) {
    if (const auto n = value.number()) return qHashMulti(seed, 0, *n == 0 ? 0.0 : *n);
    if (const auto t = value.text()) return qHashMulti(seed, 1, *t);
    return qHashMulti(seed, 2, *value.flag());
}

} // namespace vistrel
