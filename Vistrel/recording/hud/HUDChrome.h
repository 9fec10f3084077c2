#pragma once

// The recorder HUD's small drawing kit, shared by the console, the pill and the overlays: the
// glass backing with its warm outline and optional gold corner brackets, the key cap, the HUD's
// colours and its themed corner radius.

#include "Vistrel/design/theme/VColor.h"
#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QFont>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace vistrel::HUDChrome {

inline const VColor ink = VColor::token(&ThemePalette::hudInk);
inline const VColor glass = VColor::token(&ThemePalette::hudGlass);
inline const VColor text = VColor::token(&ThemePalette::hudText);
inline const VColor muted = {VColor::HudMuted{}, 1};
inline const VColor red = VColor::token(&ThemePalette::hudRed);
inline const VColor ok = VColor::token(&ThemePalette::hudOK);
inline const VColor warmLine = {VColor::Warm{&ThemePalette::lineWarmOpacity}, 1};
inline const VColor strongWarmLine = {VColor::Warm{&ThemePalette::lineWarmStrongOpacity}, 1};

enum class Brackets { none, corners };

// The theme's corner radius for a base value.
double radius(const ResolvedTheme& theme, double base);
// Four L-shaped corner strokes, each turning its corner in a curve; they meet mid-side when
// `length` exceeds half a side, and the radius never exceeds the length.
QPainterPath cornerBrackets(const QRectF& rect, double length, double radius);
// The glass surface in `shape`: the glass colour (opaque with reduced transparency), the warm
// outline (strong with increased contrast) and, when asked, gold corner brackets around `bounds`.
void paintGlass(QPainter& painter, const QPainterPath& shape, const QRectF& bounds, const ResolvedTheme& theme,
                Brackets brackets, bool reduceTransparency);
// A key cap: the key in small gold monospaced type under a warm outline; answers its width.
double paintKeyCap(QPainter& painter, QPointF topLeft, const QString& key, const ResolvedTheme& theme);
QSizeF keyCapSize(const QString& key, const ResolvedTheme& theme);
// The first ⌈progress × n⌉ characters of an n-character text: how much of it shows while the
// console opens (0 nothing, 1 all).
QString typedIn(const QString& text, double progress);
// The monospaced face of the read-outs (clock, storage, status).
QFont monoFont(double size, QFont::Weight weight = QFont::Medium);

} // namespace vistrel::HUDChrome
