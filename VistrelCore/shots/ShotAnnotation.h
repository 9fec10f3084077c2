#pragma once

#include "VistrelCore/project/NPoint.h"
#include "VistrelCore/project/NRect.h"
#include "VistrelCore/project/RGBAColor.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>

namespace vistrel {

// One mark on a shot. Rectangles and points are normalised over the original picture (origin
// top left); stroke widths and font sizes are points of the shot.
struct ShotAnnotation {
    // The known kinds, and a kind a newer version stored, kept by its name.
    struct Kind {
        enum class Known { arrow, box, step, text, highlight, blur, pixelate, spotlight, other };
        Known known = Known::box;
        QString otherName; // only for `other`

        static Kind other(const QString& name) { return {Known::other, name}; }
        // The stored name: the case name, or the carried one.
        QString name() const;
        static Kind fromName(const QString& name);
        // "Arrow", "Box", "Numbered step", … ; another kind is titled by its name.
        QString title() const;
        bool isRedaction() const { return known == Known::blur || known == Known::pixelate; }
        bool isKnown() const { return known != Known::other; }
        bool operator==(const Kind&) const = default;
        bool operator==(Known k) const { return known == k; }
    };
    enum class TextStyle { filled, outline, plain };
    enum class StepStyle { numbers, letters, roman };

    static RGBAColor defaultColor() { return RGBAColor::coral(); }
    static constexpr double kDefaultStrokeWidth = 4;
    static constexpr double kDefaultFontSize = 16;

    QUuid id = newId();
    Kind kind;
    NRect rect;
    NPoint from;
    NPoint to;
    RGBAColor color = defaultColor();
    double strokeWidth = kDefaultStrokeWidth;
    QString text;
    double fontSize = kDefaultFontSize;
    TextStyle textStyle = TextStyle::filled;
    StepStyle stepStyle = StepStyle::numbers;
    QJsonObject unknownKeys;

    ShotAnnotation() = default;
    ShotAnnotation(QUuid id, Kind kind, NRect rect, NPoint from, NPoint to, RGBAColor color, double strokeWidth,
                   QString text, double fontSize, TextStyle textStyle, StepStyle stepStyle);
    // A new arrow from `from` to `to`.
    static ShotAnnotation arrow(NPoint from, NPoint to, const RGBAColor& color);
    // A new numbered step anchored at `point`.
    static ShotAnnotation step(NPoint point, const RGBAColor& color, StepStyle style = StepStyle::numbers,
                               const QString& text = {});
    // A new mark of `kind` over `rect`.
    static ShotAnnotation mark(Kind::Known kind, NRect rect, const RGBAColor& color = defaultColor());

    bool operator==(const ShotAnnotation&) const = default;

    // Fails when `value` is not an object or has no text "kind"; the caller keeps such a value
    // as it is.
    static std::optional<ShotAnnotation> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

template <>
inline constexpr std::array kEnumTexts<ShotAnnotation::TextStyle> = {
    EnumText<ShotAnnotation::TextStyle>{ShotAnnotation::TextStyle::filled, "filled"},
    EnumText<ShotAnnotation::TextStyle>{ShotAnnotation::TextStyle::outline, "outline"},
    EnumText<ShotAnnotation::TextStyle>{ShotAnnotation::TextStyle::plain, "plain"},
};

template <>
inline constexpr std::array kEnumTexts<ShotAnnotation::StepStyle> = {
    EnumText<ShotAnnotation::StepStyle>{ShotAnnotation::StepStyle::numbers, "numbers"},
    EnumText<ShotAnnotation::StepStyle>{ShotAnnotation::StepStyle::letters, "letters"},
    EnumText<ShotAnnotation::StepStyle>{ShotAnnotation::StepStyle::roman, "roman"},
};

template <>
inline constexpr std::array kEnumTexts<ShotAnnotation::Kind::Known> = {
    EnumText<ShotAnnotation::Kind::Known>{ShotAnnotation::Kind::Known::arrow, "arrow"},
    EnumText<ShotAnnotation::Kind::Known>{ShotAnnotation::Kind::Known::box, "box"},
    EnumText<ShotAnnotation::Kind::Known>{ShotAnnotation::Kind::Known::step, "step"},
    EnumText<ShotAnnotation::Kind::Known>{ShotAnnotation::Kind::Known::text, "text"},
    EnumText<ShotAnnotation::Kind::Known>{ShotAnnotation::Kind::Known::highlight, "highlight"},
    EnumText<ShotAnnotation::Kind::Known>{ShotAnnotation::Kind::Known::blur, "blur"},
    EnumText<ShotAnnotation::Kind::Known>{ShotAnnotation::Kind::Known::pixelate, "pixelate"},
    EnumText<ShotAnnotation::Kind::Known>{ShotAnnotation::Kind::Known::spotlight, "spotlight"},
};

} // namespace vistrel
