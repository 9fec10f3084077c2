#pragma once

#include "VistrelCore/project/MaskKeyframe.h"
#include "VistrelCore/project/NRect.h"
#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>
#include <utility>
#include <vector>

namespace vistrel {

// Hides an area of the screen recording during a source range, at a fixed rectangle or along a
// track of keyframes that follows moving content.
struct PrivacyMask {
    enum class Style { blur, pixelate, solid };
    static constexpr std::array kAllStyles = {Style::blur, Style::pixelate, Style::solid};

    QUuid id = newId();
    TimeRange range;
    // Used whenever there is no usable track.
    NRect rect;
    Style style = Style::blur;
    std::optional<QString> label;
    // Taken in stored order, never sorted.
    std::optional<std::vector<MaskKeyframe>> track;

    PrivacyMask() = default;
    PrivacyMask(TimeRange range, NRect rect, Style style, std::optional<QString> label = std::nullopt)
        : range(range), rect(rect), style(style), label(std::move(label)) {}

    // The fixed rectangle without a track; otherwise the track's rectangle at `seconds`, held
    // before the first and after the last keyframe and linear in between.
    NRect rectAt(double seconds) const;

    bool operator==(const PrivacyMask&) const = default;

    // Fails when `value` is not an object or lacks a "range" or "rect" object.
    static std::optional<PrivacyMask> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

template <>
inline constexpr std::array kEnumTexts<PrivacyMask::Style> = {
    EnumText<PrivacyMask::Style>{PrivacyMask::Style::blur, "blur"},
    EnumText<PrivacyMask::Style>{PrivacyMask::Style::pixelate, "pixelate"},
    EnumText<PrivacyMask::Style>{PrivacyMask::Style::solid, "solid"},
};

inline size_t qHash(const PrivacyMask& m, size_t seed = 0) {
    seed = qHashMulti(seed, m.id, m.range, m.rect, static_cast<int>(m.style), m.label.has_value(),
                      m.label.value_or(QString()), m.track.has_value());
    if (m.track) seed = qHashRange(m.track->begin(), m.track->end(), seed);
    return seed;
}

} // namespace vistrel
