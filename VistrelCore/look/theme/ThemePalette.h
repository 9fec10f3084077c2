#pragma once

#include "VistrelCore/look/theme/ThemeAccent.h"

#include <QString>

namespace vistrel {

struct ThemeOptions;

// The colour tokens of an application theme. Colours are hex texts ("#RRGGBB", or "#RRGGBBAA"
// for the translucent glass tokens) compared exactly; opacities are 0...1.
struct ThemePalette {
    bool isDark = true;
    QString ink;
    QString window;
    QString sidebar;
    QString panel;
    QString card;
    QString card2;
    QString text;
    QString muted;
    QString faint;
    QString gold; // the accent: replaced by the chosen accent in midnight and glass
    QString violet;
    QString coral;
    QString green;
    QString onGold;
    QString onCoral;
    QString onViolet;
    QString sharedText;
    double badgeBackingOpacity = 1;
    double badgeTintOpacity = 0;
    QString lineBase;
    double lineOpacity = 1;
    double lineStrongOpacity = 1;
    QString lineWarm;
    double lineWarmOpacity = 1;
    double lineWarmStrongOpacity = 1;
    QString navSelected;
    QString onNavSelected;
    QString hudGlass;
    double hudGlassOpacity = 1;
    QString hudText;
    double hudMutedOpacity = 1;
    QString hudInk;
    QString hudRed;
    QString hudOK;
    QString reactorDash;
    QString reactorArc;
    QString coreText;
    bool monochrome = false;

    // The base palettes.
    static const ThemePalette& midnight();
    static const ThemePalette& monoBlack();
    static const ThemePalette& monoWhite();
    static const ThemePalette& retro();
    static const ThemePalette& glass();
    // Their high-contrast versions: stronger secondary text and lines, the same grounds.
    static const ThemePalette& midnightHighContrast();
    static const ThemePalette& monoBlackHighContrast();
    static const ThemePalette& monoWhiteHighContrast();
    static const ThemePalette& retroHighContrast();
    static const ThemePalette& glassHighContrast();

    // The palette of the options' theme (and mono style), with the accent of midnight or glass
    // applied; mono and retro ignore the accents.
    static ThemePalette preset(const ThemeOptions& options, bool highContrast);

    // Sets `gold` to the accent (its light tint when `tinted`) and `onGold` to its ink.
    void applyAccent(ThemeAccent accent, bool tinted);

    bool operator==(const ThemePalette&) const = default;
};

} // namespace vistrel
