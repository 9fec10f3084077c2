#include "Render/frame/ArtKey.h"

#include <QHashFunctions>

#include <bit>
#include <cmath>
#include <limits>

namespace vistrel {
namespace {

size_t hashField(const ArtKey::Field& field, size_t seed) {
    return std::visit(
        [seed](const auto& value) -> size_t {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, double>)
                return qHashMulti(seed, 3, std::bit_cast<quint64>(value));
            else if constexpr (std::is_same_v<T, QString>)
                return qHashMulti(seed, 4, value);
            else if constexpr (std::is_same_v<T, qint64>)
                return qHashMulti(seed, 2, value);
            else
                return qHashMulti(seed, 1, value);
        },
        field);
}

bool sameField(const ArtKey::Field& a, const ArtKey::Field& b) {
    if (a.index() != b.index()) return false;
    if (const auto* x = std::get_if<double>(&a))
        return std::bit_cast<quint64>(*x) == std::bit_cast<quint64>(std::get<double>(b));
    return a == b;
}

} // namespace

ArtKey::ArtKey(QString family, std::initializer_list<Field> fields)
    : m_family(std::move(family)), m_fields(fields) {
    normalise();
}

ArtKey::ArtKey(QString family, std::vector<Field> fields)
    : m_family(std::move(family)), m_fields(std::move(fields)) {
    normalise();
}

void ArtKey::normalise() {
    // One bit pattern per value, so that equality and the hash can work on bits.
    for (Field& field : m_fields)
        if (auto* value = std::get_if<double>(&field)) {
            if (std::isnan(*value))
                *value = std::numeric_limits<double>::quiet_NaN();
            else if (*value == 0)
                *value = 0.0;
        }
    size_t seed = qHash(m_family);
    for (const Field& field : m_fields)
        seed = hashField(field, seed);
    m_hash = seed;
}

bool ArtKey::operator==(const ArtKey& other) const {
    if (m_hash != other.m_hash || m_family != other.m_family || m_fields.size() != other.m_fields.size())
        return false;
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (!sameField(m_fields[i], other.m_fields[i])) return false;
    return true;
}

} // namespace vistrel
