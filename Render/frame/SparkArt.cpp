// The click spark: a flash that opens into a widening ring and seven rays, in 24 frames.

#include "Render/frame/ArtBitmap.h"
#include "Render/frame/ArtColor.h"
#include "Render/frame/Artwork.h"
#include "Render/frame/CursorThemePreview.h"

#include <cmath>
#include <numbers>

namespace vistrel {
namespace {

constexpr int kSparkFrames = 24;
constexpr int kSparkSide = 192;

} // namespace

std::optional<QImage> Artwork::spark(double progress, const RGBAColor& primary, const RGBAColor& secondary) {
    if (!(progress >= 0 && progress < 1)) return std::nullopt;
    const int frame = std::min(int(std::floor(progress * kSparkFrames)), kSparkFrames - 1);
    const ArtKey key(QStringLiteral("spark"),
                     {ArtKey::integer(frame), ArtKey::color(primary), ArtKey::color(secondary)});
    return cache_.findOrDraw(key, [&] {
        QImage bitmap = ArtBitmap::make(QSize(kSparkSide, kSparkSide));
        if (!bitmap.isNull()) CursorThemePreview::drawSpark(bitmap, frame, primary, secondary, kSparkSide);
        return bitmap;
    });
}

void CursorThemePreview::drawSpark(QImage& bitmap, int frame, const RGBAColor& primary,
                                   const RGBAColor& secondary, double side) {
    QPainter painter(&bitmap);
    ArtBitmap::prepare(painter);
    const QPointF centre(side / 2, side / 2);
    const double q = (frame + 0.5) / kSparkFrames;
    const double eased = 1 - std::pow(1 - q, 3);

    const double ringRadius = (0.1 + 0.32 * eased) * side;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(toQColor(secondary, 0.55 * (1 - q)), 0.03 * side * (1 - q) + 0.5));
    painter.drawEllipse(centre, ringRadius, ringRadius);

    const double inner = (0.07 + 0.3 * eased) * side;
    const double outer = inner + (0.02 + 0.13 * (1 - q)) * side;
    const double width = (0.035 - 0.018 * q) * side;
    for (int i = 0; i < 7; ++i) {
        // Angles run counter-clockwise as seen, so y goes up with the sine.
        const double angle = i * 2 * std::numbers::pi / 7 + 0.35;
        const QPointF direction(std::cos(angle), -std::sin(angle));
        painter.setPen(
            QPen(toQColor(i % 2 == 0 ? primary : secondary, 1 - q * q), width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + inner * direction, centre + outer * direction);
    }

    if (q < 0.3) {
        const double flash = (1 - q / 0.3) * 0.07 * side;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.9f));
        painter.drawEllipse(centre, flash, flash);
    }
}

} // namespace vistrel
