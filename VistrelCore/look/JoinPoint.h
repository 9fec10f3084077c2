#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QUuid>

#include <array>
#include <optional>

namespace vistrel {

// The seam where another recording was joined to a project, and how it is shown.
struct JoinPoint {
    enum class Transition { cut, fade };
    static constexpr std::array kAllTransitions = {Transition::cut, Transition::fade};

    // A fade darkens this many seconds on either side of the seam.
    static constexpr double kFadeHalfWidth = 0.35;

    QUuid id = newId();
    double time = 0; // recording seconds
    Transition transition = Transition::cut;

    JoinPoint() = default;
    // A fresh id; the time is kept as given.
    JoinPoint(double time, Transition transition) : time(time), transition(transition) {}

    // 0 (no fade) to 1 (black), easing in and out around the seam; always 0 for a cut.
    double fadeAmount(double t) const;

    bool operator==(const JoinPoint&) const = default;

    // Fails only when the value is not an object. The time is clamped to 0...10,000,000 s.
    static std::optional<JoinPoint> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

template <>
inline constexpr std::array kEnumTexts<JoinPoint::Transition> = {
    EnumText<JoinPoint::Transition>{JoinPoint::Transition::cut, "cut"},
    EnumText<JoinPoint::Transition>{JoinPoint::Transition::fade, "fade"},
};

inline size_t qHash(const JoinPoint& j, size_t seed = 0) {
    return qHashMulti(seed, j.id, j.time + 0.0, static_cast<int>(j.transition));
}

} // namespace vistrel
