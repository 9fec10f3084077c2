#pragma once

#include "VistrelCore/look/PropStyle.h"
#include "VistrelCore/project/NRect.h"
#include "VistrelCore/project/RGBAColor.h"
#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>
#include <utility>

namespace vistrel {

// Something drawn over the video during a source range: a text label, an arrow, a box, a
// spotlight or an animated prop.
struct Annotation {
    enum class Kind { text, arrow, box, spotlight, prop };
    static constexpr std::array kAllKinds = {Kind::text, Kind::arrow, Kind::box, Kind::spotlight, Kind::prop};

    // Factors on the default text size that may be stored.
    static constexpr double kMinTextSize = 0.5;
    static constexpr double kMaxTextSize = 3;

    static NRect defaultRect() { return {0.35, 0.35, 0.3, 0.2}; }

    QUuid id = newId();
    Kind kind = Kind::box;
    TimeRange range;
    NRect rect = defaultRect();
    QString text;
    RGBAColor color = RGBAColor::coral();
    // Absent means the default size; otherwise a factor in kMinTextSize...kMaxTextSize away from 1.
    std::optional<double> textSize;
    // Only props carry a style; after reading, every prop has one.
    std::optional<PropStyle> prop;

    Annotation() = default;
    Annotation(Kind kind, TimeRange range, NRect rect, QString text, RGBAColor color,
               std::optional<double> textSize = std::nullopt)
        : kind(kind), range(range), rect(rect), text(std::move(text)), color(color),
          textSize(normalizedTextSize(textSize)) {}

    // Non-finite or within 0.001 of 1 gives absent (the default size); otherwise limited to
    // kMinTextSize...kMaxTextSize.
    static std::optional<double> normalizedTextSize(std::optional<double> factor);
    double effectiveTextSize() const { return textSize.value_or(1); }

    // The catalogue kind a prop shows; nullptr for other annotations and for unknown kinds.
    const PropKind* propKind() const { return kind == Kind::prop && prop ? prop->kind() : nullptr; }

    bool operator==(const Annotation&) const = default;

    // Fails when `value` is not an object or has no "range" object.
    static std::optional<Annotation> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

template <>
inline constexpr std::array kEnumTexts<Annotation::Kind> = {
    EnumText<Annotation::Kind>{Annotation::Kind::text, "text"},
    EnumText<Annotation::Kind>{Annotation::Kind::arrow, "arrow"},
    EnumText<Annotation::Kind>{Annotation::Kind::box, "box"},
    EnumText<Annotation::Kind>{Annotation::Kind::spotlight, "spotlight"},
    EnumText<Annotation::Kind>{Annotation::Kind::prop, "prop"},
};

inline size_t qHash(const Annotation& a, size_t seed = 0) {
    seed = qHashMulti(seed, a.id, static_cast<int>(a.kind), a.range, a.rect, a.text, a.color,
                      a.textSize.has_value(), a.textSize.value_or(0) + 0.0, a.prop.has_value());
    return a.prop ? qHash(*a.prop, seed) : seed;
}

} // namespace vistrel
