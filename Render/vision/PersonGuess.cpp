#include "Render/vision/PersonGuess.h"

#include "Render/platform/ForegroundSegmenter.h"

#include <algorithm>
#include <cmath>

namespace vistrel::PersonGuess {
namespace {

using Guess = ForegroundSegmenter::Guess;

// Proportions in face boxes: u across from the face's centre, v down from the box's top, so the
// box is u in -0.5...0.5 and v in 0...1. A frontal-face box runs from the forehead to the chin
// and from cheek to cheek; hair and the crown reach about half a box above it.
struct Ellipse {
    double u, v, halfWidth, halfHeight;
    bool holds(double pu, double pv, double grow = 0) const {
        const double du = (pu - u) / (halfWidth + grow), dv = (pv - v) / (halfHeight + grow);
        return du * du + dv * dv <= 1;
    }
};
constexpr Ellipse kFaceCore{0, 0.55, 0.28, 0.36}; // eyes, nose and mouth: certainly the person
constexpr Ellipse kHead{0, 0.38, 0.62, 0.86};
constexpr double kNeckHalfWidth = 0.32, kNeckTop = 0.9;
// The shoulders start this far down and widen quickly to about three faces across.
constexpr double kShoulderTop = 1.35, kShoulderHalfWidth = 0.45, kShoulderSpread = 1.6, kBodyHalfWidth = 1.65;
// Straight below the face, from this far down, is certainly the person's chest.
constexpr double kChestTop = 2.1, kChestHalfWidth = 0.3;
// The band that may still be the person (hair, a raised shoulder, a loose jumper).
constexpr double kBand = 0.5;
// Below this in the mask before, a pixel was background.
constexpr float kWasBackground = 0.25f;

double bodyHalfWidth(double v) {
    if (v < kShoulderTop) return -1;
    return std::min(kBodyHalfWidth, kShoulderHalfWidth + kShoulderSpread * (v - kShoulderTop));
}

bool likelyPerson(double u, double v) {
    if (kHead.holds(u, v)) return true;
    if (v >= kNeckTop && std::abs(u) <= kNeckHalfWidth) return true;
    return std::abs(u) <= bodyHalfWidth(v);
}

bool nearPerson(double u, double v) {
    if (kHead.holds(u, v, kBand)) return true;
    if (v >= kNeckTop - kBand && std::abs(u) <= kNeckHalfWidth + kBand) return true;
    return std::abs(u) <= bodyHalfWidth(v + kBand) + kBand;
}

} // namespace

QImage make(QSize size, const QRectF& face, std::span<const float> previous) {
    QImage guess(size, QImage::Format_Grayscale8);
    if (guess.isNull() || face.width() <= 0 || face.height() <= 0) return {};
    const bool usePrevious = previous.size() == size_t(size.width()) * size_t(size.height());
    const double centre = face.center().x();
    for (int y = 0; y < size.height(); ++y) {
        uchar* row = guess.scanLine(y);
        const double v = (y + 0.5 - face.top()) / face.height();
        for (int x = 0; x < size.width(); ++x) {
            const double u = (x + 0.5 - centre) / face.width();
            Guess g = Guess::background;
            if (kFaceCore.holds(u, v) || (v >= kChestTop && std::abs(u) <= kChestHalfWidth)) {
                g = Guess::foreground;
            } else if (const bool likely = likelyPerson(u, v); likely || nearPerson(u, v)) {
                g = likely ? Guess::likelyForeground : Guess::likelyBackground;
                // Only ever towards the background: the colours learnt for the person then come from
                // the person, and a patch of wall the cut once took cannot keep itself in.
                if (usePrevious && previous[size_t(y) * size_t(size.width()) + size_t(x)] < kWasBackground)
                    g = Guess::likelyBackground;
            }
            row[x] = uchar(g);
        }
    }
    return guess;
}

} // namespace vistrel::PersonGuess
