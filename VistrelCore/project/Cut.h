#pragma once

#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QUuid>

#include <optional>

namespace vistrel {

// A source range removed from the output.
struct Cut {
    enum class Reason { manual, transcript, filler, silence };

    QUuid id = newId();
    TimeRange range;
    Reason reason = Reason::manual;

    Cut() = default;
    Cut(TimeRange range, Reason reason) : range(range), reason(reason) {}

    bool operator==(const Cut&) const = default;

    // Fails when `value` is not an object or has no "range" object.
    static std::optional<Cut> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

template <>
inline constexpr std::array kEnumTexts<Cut::Reason> = {
    EnumText<Cut::Reason>{Cut::Reason::manual, "manual"},
    EnumText<Cut::Reason>{Cut::Reason::transcript, "transcript"},
    EnumText<Cut::Reason>{Cut::Reason::filler, "filler"},
    EnumText<Cut::Reason>{Cut::Reason::silence, "silence"},
};

inline size_t qHash(const Cut& cut, size_t seed = 0) {
    return qHashMulti(seed, cut.id, cut.range, static_cast<int>(cut.reason));
}

} // namespace vistrel
