#include "Vistrel/recording/scripts/ScriptMotion.h"

#include "VistrelCore/project/Easing.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vistrel::ScriptMotion {

std::vector<QPointF> glide(QPointF start, QPointF target) {
    const double dx = target.x() - start.x();
    const double dy = target.y() - start.y();
    const double distance = std::hypot(dx, dy);
    if (!(distance > 2)) return {};
    const double seconds = distance / kGlidePointsPerSecond;
    const int moves = seconds < kShortestGlideSeconds
                          ? kShortestGlideMoves
                          : int(std::min(seconds, kLongestGlideSeconds) * kMovesPerSecond);
    std::vector<QPointF> points;
    points.reserve(std::size_t(moves));
    for (int i = 1; i <= moves; ++i) {
        const double t = Easing::easeInOutCubic(double(i) / moves);
        const double bow = std::sin(std::numbers::pi * t);
        points.emplace_back(start.x() + dx * t - kSideBow * dy * bow,
                            start.y() + dy * t + kSideBow * dx * bow);
    }
    // sin(π) is not exactly 0 in floating point: land on the target itself.
    points.back() = target;
    return points;
}

std::chrono::milliseconds typingPause(int index, const QString& character) {
    const int spaceExtra = character == u" " ? 60 : 0;
    return std::chrono::milliseconds((37 * index) % 50 + 45 + spaceExtra);
}

std::vector<QString> characters(const QString& text) {
    std::vector<QString> result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        if (end > start) result.push_back(text.mid(start, end - start));
        start = end;
    }
    return result;
}

} // namespace vistrel::ScriptMotion
