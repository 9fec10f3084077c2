#include "VistrelCore/look/theme/ThemePalette.h"

#include "VistrelCore/look/theme/ThemeOptions.h"

#include <array>
#include <optional>

namespace vistrel {
namespace {

// The columns of the tables below.
enum Column { midnightColumn, monoBlackColumn, monoWhiteColumn, retroColumn, glassColumn, columnCount };

template <typename Value> using Row = std::array<Value, columnCount>;

struct ColourToken {
    QString ThemePalette::*token;
    Row<const char*> values;
};
struct OpacityToken {
    double ThemePalette::*token;
    Row<double> values;
};
struct FlagToken {
    bool ThemePalette::*token;
    Row<bool> values;
};
// High-contrast changes; an empty cell ({}) keeps the base value.
struct OpacityChange {
    double ThemePalette::*token;
    Row<std::optional<double>> values;
};

using P = ThemePalette;

// clang-format off
constexpr FlagToken kFlags[] = {
    //                       midnight  mono black  mono white  retro  glass
    {&P::isDark,             {true,    true,       false,      false, true}},
    {&P::monochrome,         {false,   true,       true,       false, false}},
};

constexpr ColourToken kColours[] = {
    //                       midnight   mono black  mono white  retro      glass
    {&P::ink,                {"#07080F", "#000000", "#F2F2F2", "#E3D8BC", "#0000002E"}},
    {&P::window,             {"#0E1020", "#000000", "#FFFFFF", "#EFE6CF", "#FFFFFF05"}},
    {&P::sidebar,            {"#0B0D1A", "#000000", "#FFFFFF", "#E3D8BC", "#FFFFFF0D"}},
    {&P::panel,              {"#121428", "#050505", "#FAFAFA", "#E9DFC8", "#FFFFFF0D"}},
    {&P::card,               {"#151830", "#0A0A0A", "#FFFFFF", "#F8F1DF", "#FFFFFF1A"}},
    {&P::card2,              {"#1B1F3B", "#141414", "#EEEEEE", "#FFFAF0", "#FFFFFF24"}},
    {&P::text,               {"#ECEBF6", "#FFFFFF", "#000000", "#2B2420", "#FFFFFF"}},
    {&P::muted,              {"#9EA1BA", "#BDBDBD", "#444444", "#4A4039", "#FFFFFFD9"}},
    {&P::faint,              {"#8386A5", "#8A8A8A", "#6B6B6B", "#62554C", "#FFFFFFC4"}},
    {&P::gold,               {"#FFC24B", "#FFFFFF", "#000000", "#A8302A", "#FFFFFF"}},
    {&P::violet,             {"#8B66FF", "#FFFFFF", "#000000", "#2A62A6", "#F2EDFF"}},
    {&P::coral,              {"#FF5C7A", "#FFFFFF", "#000000", "#9A2A24", "#FFD3DB"}},
    {&P::green,              {"#4FD1A1", "#D9D9D9", "#333333", "#215C39", "#9CF0CF"}},
    {&P::onGold,             {"#241604", "#000000", "#FFFFFF", "#FFFAF0", "#3A2470"}},
    {&P::onCoral,            {"#2A0712", "#000000", "#FFFFFF", "#FFFAF0", "#2A0712"}},
    {&P::onViolet,           {"#FFFFFF", "#000000", "#FFFFFF", "#FFFAF0", "#6A3CC9"}},
    {&P::sharedText,         {"#B9A6FF", "#FFFFFF", "#000000", "#1F4F8A", "#E6DEFF"}},
    {&P::lineBase,           {"#FFFFFF", "#FFFFFF", "#000000", "#2B2420", "#FFFFFF"}},
    {&P::lineWarm,           {"#FFC496", "#FFFFFF", "#000000", "#2B2420", "#FFFFFF"}},
    {&P::navSelected,        {"#151830", "#FFFFFF", "#000000", "#2B2420", "#FFFFFF38"}},
    {&P::onNavSelected,      {"#ECEBF6", "#000000", "#FFFFFF", "#FFFAF0", "#FFFFFF"}},
    {&P::hudGlass,           {"#101326", "#000000", "#FFFFFF", "#F8F1DF", "#120F24"}},
    {&P::hudText,            {"#FFE9DA", "#FFFFFF", "#000000", "#2B2420", "#FFFFFF"}},
    {&P::hudInk,             {"#0B0D1A", "#000000", "#F2F2F2", "#E3D8BC", "#120F24"}},
    {&P::hudRed,             {"#FF3D63", "#FFFFFF", "#000000", "#A8302A", "#FF8FA6"}},
    {&P::hudOK,              {"#7CE0A6", "#FFFFFF", "#000000", "#286A42", "#9CF0CF"}},
    {&P::reactorDash,        {"#FFC496", "#777777", "#999999", "#2B2420", "#FFFFFF"}},
    {&P::reactorArc,         {"#8B66FF", "#FFFFFF", "#000000", "#E8483B", "#FFFFFF"}},
    {&P::coreText,           {"#2A0F1E", "#000000", "#FFFFFF", "#2B2420", "#3A2470"}},
};

constexpr OpacityToken kOpacities[] = {
    //                       midnight  mono black  mono white  retro  glass
    {&P::badgeBackingOpacity,   {0.94, 0.94, 1.0,  1.0,  0.94}},
    {&P::badgeTintOpacity,      {0.18, 0.18, 0.06, 0.06, 0.18}},
    {&P::lineOpacity,           {0.08, 0.18, 0.16, 1.0,  0.28}},
    {&P::lineStrongOpacity,     {0.18, 0.45, 0.45, 1.0,  0.5}},
    {&P::lineWarmOpacity,       {0.22, 0.3,  0.25, 1.0,  0.4}},
    {&P::lineWarmStrongOpacity, {0.5,  0.7,  0.7,  1.0,  0.7}},
    {&P::hudGlassOpacity,       {0.92, 0.94, 0.94, 0.97, 0.8}},
    {&P::hudMutedOpacity,       {0.58, 0.7,  0.7,  0.8,  0.85}},
};

constexpr ColourToken kHighContrastColours[] = {
    //                       midnight   mono black  mono white  retro      glass
    {&P::muted,              {{"#C4C6DA", "#E0E0E0", "#222222", "#3A322C", "#FFFFFFE6"}}},
    {&P::faint,              {{"#AEB1C9", "#C8C8C8", "#444444", "#4A4039", "#FFFFFFD1"}}},
    {&P::gold,               {{{},        {},        {},        "#922620", {}}}},
    {&P::violet,             {{"#A78BFF", {},        {},        {},        {}}}},
    {&P::coral,              {{{},        {},        {},        "#8A251F", {}}}},
    {&P::onViolet,           {{"#170C3A", {},        {},        {},        {}}}},
};

constexpr OpacityChange kHighContrastOpacities[] = {
    //                       midnight  mono black  mono white  retro  glass
    {&P::lineOpacity,           {{0.32, 0.45, 0.4,  {},   0.5}}},
    {&P::lineStrongOpacity,     {{0.5,  0.8,  0.8,  {},   0.75}}},
    {&P::lineWarmOpacity,       {{0.5,  0.6,  0.6,  {},   0.6}}},
    {&P::hudGlassOpacity,       {{{},   {},   {},   {},   0.9}}},
    {&P::hudMutedOpacity,       {{0.8,  0.85, 0.85, 0.9,  0.92}}},
};
// clang-format on

ThemePalette basePalette(Column column) {
    ThemePalette palette;
    for (const FlagToken& row : kFlags)
        palette.*row.token = row.values[column];
    for (const ColourToken& row : kColours)
        palette.*row.token = QString::fromLatin1(row.values[column]);
    for (const OpacityToken& row : kOpacities)
        palette.*row.token = row.values[column];
    return palette;
}

ThemePalette highContrastPalette(Column column) {
    ThemePalette palette = basePalette(column);
    for (const ColourToken& row : kHighContrastColours)
        if (const char* value = row.values[column]) palette.*row.token = QString::fromLatin1(value);
    for (const OpacityChange& row : kHighContrastOpacities)
        if (row.values[column]) palette.*row.token = *row.values[column];
    return palette;
}

struct Palettes {
    Row<ThemePalette> base;
    Row<ThemePalette> highContrast;
};

// Made once, under the run-once guard of a function-local static, and never changed.
const Palettes& palettes() {
    static const Palettes all = [] {
        Palettes made;
        for (int column = 0; column < columnCount; ++column) {
            made.base[column] = basePalette(Column(column));
            made.highContrast[column] = highContrastPalette(Column(column));
        }
        return made;
    }();
    return all;
}

Column columnOf(const ThemeOptions& options) {
    switch (options.theme) {
    case AppTheme::midnight:
        return midnightColumn;
    case AppTheme::mono:
        return options.monoStyle == MonoStyle::white ? monoWhiteColumn : monoBlackColumn;
    case AppTheme::retro:
        return retroColumn;
    case AppTheme::glass:
        return glassColumn;
    }
    return midnightColumn;
}

} // namespace

const ThemePalette& ThemePalette::midnight() {
    return palettes().base[midnightColumn];
}
const ThemePalette& ThemePalette::monoBlack() {
    return palettes().base[monoBlackColumn];
}
const ThemePalette& ThemePalette::monoWhite() {
    return palettes().base[monoWhiteColumn];
}
const ThemePalette& ThemePalette::retro() {
    return palettes().base[retroColumn];
}
const ThemePalette& ThemePalette::glass() {
    return palettes().base[glassColumn];
}
const ThemePalette& ThemePalette::midnightHighContrast() {
    return palettes().highContrast[midnightColumn];
}
const ThemePalette& ThemePalette::monoBlackHighContrast() {
    return palettes().highContrast[monoBlackColumn];
}
const ThemePalette& ThemePalette::monoWhiteHighContrast() {
    return palettes().highContrast[monoWhiteColumn];
}
const ThemePalette& ThemePalette::retroHighContrast() {
    return palettes().highContrast[retroColumn];
}
const ThemePalette& ThemePalette::glassHighContrast() {
    return palettes().highContrast[glassColumn];
}

ThemePalette ThemePalette::preset(const ThemeOptions& options, bool highContrast) {
    const Column column = columnOf(options);
    ThemePalette palette = highContrast ? palettes().highContrast[column] : palettes().base[column];
    switch (options.theme) {
    case AppTheme::midnight:
        palette.applyAccent(options.activeAccent().value_or(ThemeAccent::gold), false);
        break;
    case AppTheme::glass:
        palette.applyAccent(options.glassAccent, true);
        break;
    case AppTheme::mono:
    case AppTheme::retro:
        break;
    }
    return palette;
}

void ThemePalette::applyAccent(ThemeAccent accent, bool tinted) {
    gold = tinted ? ThemeAccents::glassHex(accent) : ThemeAccents::swatchHex(accent);
    onGold = ThemeAccents::onAccentHex(accent);
}

} // namespace vistrel
