#pragma once

// How a script's pointer and keyboard move like a person's: a glide bows sideways on a short
// eased curve instead of jumping, and typing keeps an uneven, repeatable rhythm.

#include <QPointF>
#include <QString>

#include <chrono>
#include <vector>

namespace vistrel::ScriptMotion {

inline constexpr double kGlidePointsPerSecond = 1400;
inline constexpr double kShortestGlideSeconds = 0.35;
inline constexpr double kLongestGlideSeconds = 0.9;
inline constexpr int kMovesPerSecond = 60;
inline constexpr int kShortestGlideMoves = 21; // kShortestGlideSeconds of moves
inline constexpr std::chrono::milliseconds kMoveInterval{16};
inline constexpr double kSideBow = 0.08;
inline constexpr std::chrono::milliseconds kButtonHeld{70};

// The pointer positions of a glide, one per move, the last exactly on `target`; empty when the
// pointer is within 2 points of it.
std::vector<QPointF> glide(QPointF start, QPointF target);

// The pause after typing `character`, the `index`-th (from 0) of its text.
std::chrono::milliseconds typingPause(int index, const QString& character);

// The user-visible characters (grapheme clusters) of `text`.
std::vector<QString> characters(const QString& text);

} // namespace vistrel::ScriptMotion
