#pragma once

#include "VistrelCore/look/BrandPreset.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// A brand's logo or a line of text laid over a shot.
struct ShotWatermark {
    enum class Kind { logo, text };
    enum class Position { topLeft, topRight, center, bottomLeft, bottomRight };
    static constexpr qsizetype kMaxTextLength = 200;

    bool enabled = true;
    Kind kind = Kind::text;
    QString text; // at most kMaxTextLength characters
    std::optional<QString> brandID;
    Position position = Position::bottomRight;
    double opacity = 0.5; // 0...1
    double size = 0.15;   // of the canvas width, 0.02...1
    QJsonObject unknownKeys;

    ShotWatermark() = default;
    // The kit's logo when it has one, else its name as text (the text of its own stays empty, so
    // the text field shows the name as its placeholder and what is typed is all the text);
    // bottom right, half opaque.
    explicit ShotWatermark(const BrandPreset& brand);

    // The text drawn: the own text, else the brand's name.
    QString resolvedText(const BrandPreset* brand) const;
    // The kit named by brandID, else the one named by `defaultID`, else none.
    const BrandPreset* brand(const std::vector<BrandPreset>& kits, const QString& defaultID) const;

    bool operator==(const ShotWatermark&) const = default;

    static std::optional<ShotWatermark> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

template <>
inline constexpr std::array kEnumTexts<ShotWatermark::Kind> = {
    EnumText<ShotWatermark::Kind>{ShotWatermark::Kind::logo, "logo"},
    EnumText<ShotWatermark::Kind>{ShotWatermark::Kind::text, "text"},
};

template <>
inline constexpr std::array kEnumTexts<ShotWatermark::Position> = {
    EnumText<ShotWatermark::Position>{ShotWatermark::Position::topLeft, "topLeft"},
    EnumText<ShotWatermark::Position>{ShotWatermark::Position::topRight, "topRight"},
    EnumText<ShotWatermark::Position>{ShotWatermark::Position::center, "center"},
    EnumText<ShotWatermark::Position>{ShotWatermark::Position::bottomLeft, "bottomLeft"},
    EnumText<ShotWatermark::Position>{ShotWatermark::Position::bottomRight, "bottomRight"},
};

} // namespace vistrel
