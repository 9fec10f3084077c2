#pragma once

// The record button's art, drawn from its inputs alone so widgets and tests share it:
// - the ring assembly, designed on a 250-unit square: halo, outer ring, crawling dashed ring,
//   24 charge ticks and three orbiting arcs, per phase and per theme look;
// - the 94-point centre disc with the next action's word, a countdown number or a label;
// - the small pulsing dot that stands for a take in compact places;
// - the 270-degree microphone level gauge;
// - faint scanlines laid over countdown digits.
// Angles are radians, 0 pointing right and growing clockwise on screen.

#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QColor>
#include <QPainterPath>
#include <QString>

#include <optional>

class QPainter;

namespace vistrel {

enum class ReactorPhase { idle, preparing, countdown, live, paused };

namespace ReactorArt {

inline constexpr int kTickCount = 24;
inline constexpr double kCoreSide = 94;
inline constexpr double kMiniSide = 36;
inline constexpr double kLevelSide = 34;

// An open arc of `radius` about `center` from `start` over `span` (clockwise when positive).
QPainterPath arc(QPointF center, double radius, double start, double span);

// The whole reactor's scale for an appearance progress (0.4 at 0 to 1 at 1, easing out).
double bootScale(double boot);

// Drawing values of the rings at time `t` (seconds).
struct RingState {
    double flicker = 0;
    double pulse = 0;
    double glow = 0;
    QColor base;
    QColor live;
    QColor ring;
    bool ringsLike = false;
};
RingState ringState(ReactorPhase phase, double t, bool hover, const ResolvedTheme& theme);
// The colour, opacity included, of tick `index` for a charge of 0...1.
QColor tickColor(int index, ReactorPhase phase, double charge, const RingState& state);

void paintRings(QPainter& painter, const QRectF& square, ReactorPhase phase, double t, double charge, bool hover,
                const ResolvedTheme& theme);

// The idle rings (paintRings in ReactorPhase::idle) in parts, for a widget that redraws them many
// times a second and keeps what stands still (IdleRingLayers). The halo, the outer ring and the ticks only change
// in strength: each is drawn once at full strength (paintIdleRingsStill) and laid down at its
// strength for the time and hover (idleRingStrengths; the outer ring's is always 1). The dashed
// ring and the orbiting arcs move and are drawn at the time (paintIdleRingsMoving). No two parts
// overlap, so the order they are laid down in does not matter.
enum class IdleRingPart { halo, outline, ticks };
struct IdleRingStrengths {
    double halo = 1;
    double ticks = 1;
};
IdleRingStrengths idleRingStrengths(double t, bool hover, const ResolvedTheme& theme);
void paintIdleRingsStill(QPainter& painter, const QRectF& square, IdleRingPart part, const ResolvedTheme& theme);
void paintIdleRingsMoving(QPainter& painter, const QRectF& square, double t, bool hover, const ResolvedTheme& theme);

// The centre disc and its text in the 94-point square at `frame`. A countdown wins over a label.
void paintCore(QPainter& painter, const QRectF& frame, ReactorPhase phase, std::optional<int> countdown, bool hover,
               const std::optional<QString>& label, const ResolvedTheme& theme);
// The word for the next action: "REC", "ARM", nothing while counting down, "STOP".
QString phaseWord(ReactorPhase phase);

// The pulsing dot in the 36-point square at `frame`; `breath` 0...1 (0.5 at rest).
void paintMini(QPainter& painter, const QRectF& frame, bool paused, double breath, const ResolvedTheme& theme);
// The breath at time `t`: one cycle every 1.2 s, 0.5 when paused or with reduced motion.
double miniBreath(double t, bool paused, bool reduceMotion);

// The level gauge in the 34-point square at `frame`.
void paintLevelArc(QPainter& painter, const QRectF& frame, double level, const ResolvedTheme& theme);
// The level's colour: coral above 0.85, the accent otherwise.
QColor levelColor(double level, const ResolvedTheme& theme);

// One-point lines every `spacing` points in `color` at 0.08 opacity.
void paintScanlines(QPainter& painter, const QRectF& rect, double spacing, const QColor& color);

} // namespace ReactorArt
} // namespace vistrel
