#include "Render/frame/CursorPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vistrel::CursorPicture {
namespace {

// Cursor sizes are drawn in quarter steps, so a smooth zoom touches only a few cached images.
double quarterSteps(double size) {
    return std::round(size * 4) / 4;
}

// The largest size a theme is drawn at (pixels per unit of its 26 x 32 design); larger cursors
// scale this drawing up rather than make ever larger bitmaps, and keep their theme.
constexpr double kLargestDrawnThemeSize = 32;

} // namespace

double pressScale(CursorStyle::ClickEffect effect, std::optional<double> elapsed) {
    if (!elapsed || !(*elapsed >= 0)) return 1;
    const bool press = effect == CursorStyle::ClickEffect::press;
    const double duration = press ? 0.3 : 0.18;
    const double depth = press ? 0.3 : 0.12;
    if (*elapsed >= duration) return 1;
    return 1 - depth * std::sin(std::numbers::pi * *elapsed / duration);
}

bool isArrowLike(const RenderScene::CursorImage& shape) {
    // The hot spot is measured from the bottom left.
    return shape.hotspot.x() < 0.4 * shape.image.width() && shape.hotspot.y() > 0.6 * shape.image.height();
}

std::optional<Choice> choose(const CursorStyle& style, const RenderScene::CursorImage* recorded,
                             double pointScale, double press, Artwork& art) {
    if (recorded && recorded->image.isNull()) recorded = nullptr;
    const double size = pointScale * style.size * press;

    if (style.theme != CursorTheme::system && (!recorded || isArrowLike(*recorded))) {
        const double wanted = std::max(0.25, quarterSteps(size));
        const double drawn = std::min(wanted, kLargestDrawnThemeSize);
        if (const auto theme = art.themeCursor(style.theme, drawn))
            return Choice{theme->image, theme->hotspot, wanted / drawn};
    }
    if (recorded) {
        const QImage& image = recorded->image;
        const double scale =
            pointScale * recorded->pointSize.width() * style.size * press / std::max(1, image.width());
        if (!(std::isfinite(scale) && scale > 0)) return std::nullopt;
        return Choice{image, QPointF(recorded->hotspot.x(), image.height() - recorded->hotspot.y()), scale};
    }
    if (const auto pointer = art.cursor(std::max(1.0, quarterSteps(size))))
        return Choice{pointer->image, pointer->hotspot, 1};
    return std::nullopt;
}

} // namespace vistrel::CursorPicture
