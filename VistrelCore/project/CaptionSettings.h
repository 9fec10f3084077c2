#pragma once

#include "VistrelCore/project/CaptionFont.h"
#include "VistrelCore/project/RGBAColor.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace vistrel {

// How a project's (or a recording preset's) captions look and behave.
struct CaptionSettings {
    enum class Style { pill, outline, karaoke, box, highlight, gradientBar, typewriter, minimal };
    enum class Position { bottom, top };

    bool burnIn = false;
    Style style = Style::pill;
    Position position = Position::bottom;
    double fontSize = 0.045;          // fraction of the frame size
    int maxWordsPerLine = 7;
    double maxLineDuration = 3.0;     // seconds
    RGBAColor textColor = RGBAColor::white;
    RGBAColor highlightColor = RGBAColor::coral();
    std::optional<QString> displayLanguage;
    CaptionFont font = CaptionFont::sfPro;

    bool operator==(const CaptionSettings&) const = default;

    // Fails only when `value` is not an object; every field falls back or clamps on its own.
    static std::optional<CaptionSettings> fromJson(const QJsonValue& value);
    // `displayLanguage` is left out when absent, `font` while it is sfPro.
    QJsonObject toJson() const;
};

template <>
inline constexpr std::array kEnumTexts<CaptionSettings::Style> = {
    EnumText<CaptionSettings::Style>{CaptionSettings::Style::pill, "pill"},
    EnumText<CaptionSettings::Style>{CaptionSettings::Style::outline, "outline"},
    EnumText<CaptionSettings::Style>{CaptionSettings::Style::karaoke, "karaoke"},
    EnumText<CaptionSettings::Style>{CaptionSettings::Style::box, "box"},
    EnumText<CaptionSettings::Style>{CaptionSettings::Style::highlight, "highlight"},
    EnumText<CaptionSettings::Style>{CaptionSettings::Style::gradientBar, "gradientBar"},
    EnumText<CaptionSettings::Style>{CaptionSettings::Style::typewriter, "typewriter"},
    EnumText<CaptionSettings::Style>{CaptionSettings::Style::minimal, "minimal"},
};

template <>
inline constexpr std::array kEnumTexts<CaptionSettings::Position> = {
    EnumText<CaptionSettings::Position>{CaptionSettings::Position::bottom, "bottom"},
    EnumText<CaptionSettings::Position>{CaptionSettings::Position::top, "top"},
};

// The styles that mark the word being spoken.
constexpr bool highlightsCurrentWord(CaptionSettings::Style style) {
    return style == CaptionSettings::Style::karaoke || style == CaptionSettings::Style::highlight;
}

inline size_t qHash(const CaptionSettings& s, size_t seed = 0) {
    return qHashMulti(seed, s.burnIn, enumText(s.style), enumText(s.position), s.fontSize + 0.0, s.maxWordsPerLine,
                      s.maxLineDuration + 0.0, s.textColor, s.highlightColor, s.displayLanguage.has_value(),
                      s.displayLanguage.value_or(QString()), enumText(s.font));
}

} // namespace vistrel
