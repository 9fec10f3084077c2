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
    : family_(std::move(family)), fields_(fields) {
    normalise();
}

ArtKey::ArtKey(QString family, std::vector<Field> fields)
    : family_(std::move(family)), fields_(std::move(fields)) {
    normalise();
}

void ArtKey::normalise() {
    // One bit pattern per value, so that equality and the hash can work on bits.
    for (Field& field : fields_)
        if (auto* value = std::get_if<double>(&field)) {
            if (std::isnan(*value))
                *value = std::numeric_limits<double>::quiet_NaN();
            else if (*value == 0)
                *value = 0.0;
        }
    size_t seed = qHash(family_);
    for (const Field& field : fields_)
        seed = hashField(field, seed);
    hash_ = seed;
}

bool ArtKey::operator==(const ArtKey& other) const {
    if (hash_ != other.hash_ || family_ != other.family_ || fields_.size() != other.fields_.size())
        return false;
    for (size_t i = 0; i < fields_.size(); ++i)
        if (!sameField(fields_[i], other.fields_[i])) return false;
    return true;
}

} // namespace vistrel
