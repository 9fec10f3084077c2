#pragma once

// The looks of the top bar's controls: its ordinary buttons, the version tabs, the add-version
// button and the suggestion chips, the shared card that groups controls, and the small outline
// of an output shape. Pure functions of the theme and the control's state, so every widget that
// draws them (and the tests) agree.

#include "VistrelCore/look/AspectRatio.h"
#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QPainter;

namespace vistrel::TopBarStyles {

struct State {
    bool enabled = true;
    bool hovered = false;
    bool pressed = false;
    bool focused = false;
};

struct Look {
    QColor fill;
    QColor foreground;
    std::optional<QColor> border;
    double borderWidth = 1;
    bool dashedBorder = false;
    double radius = 0;
    // How far the focus ring lies outside the shape; negative draws it inside.
    double focusGrowth = 2;
    QColor focusColor;
    double opacity = 1;
};

struct ButtonFlags {
    bool ghost = false;
    bool selected = false;
    bool iconOnly = false;
    bool grouped = false;
};

// The retro theme or a monochrome palette.
bool monoLook(const ResolvedTheme& theme);
// The theme's radius for a base: max(minRadius, base × radiusScale rounded).
double radius(const ResolvedTheme& theme, double base);

Look button(const ResolvedTheme& theme, ButtonFlags flags, State state);
// 30 when grouped, 32 otherwise.
double buttonSize(ButtonFlags flags);
Look versionTab(const ResolvedTheme& theme, bool on, State state);
Look addVersion(const ResolvedTheme& theme, State state);
Look chip(const ResolvedTheme& theme, State state);

// Fills `look`'s shape with its fill and border, and its focus ring while focused.
void paintFrame(QPainter& painter, const QRectF& rect, const Look& look, bool focused);
// The card under a group of controls, with the theme's hard shadow and material backing.
void paintGroup(QPainter& painter, const QRectF& rect, const ResolvedTheme& theme, bool reduceTransparency);

// The outline of an output shape: its size in points and its corner radius.
QSizeF formatGlyphSize(AspectRatio format, double recordingAspect);
double formatGlyphRadius(const ResolvedTheme& theme);
// The fixed frame every glyph is centred in.
inline constexpr QSizeF formatGlyphFrame{18, 14};
void paintFormatGlyph(QPainter& painter, const QRectF& frame, AspectRatio format, double recordingAspect,
                      const QColor& color, const ResolvedTheme& theme);

} // namespace vistrel::TopBarStyles
