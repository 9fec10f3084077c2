#include "VistrelCore/shottools/ShotSpace.h"

#include <algorithm>

namespace vistrel {

NRect ShotSpace::textRect(const QString& label, const QString& position, double fontSize) const {
    const double f = fontSize;
    const double s = std::max(shot.capture.scale, 0.25);
    const QStringList pieces = label.split(u'\n');
    qsizetype longest = 0;
    for (const QString& piece : pieces) longest = std::max(longest, piece.size());
    const double width = s * (0.56 * static_cast<double>(longest) * f + 1.1 * f) / size.width;
    const double height = s * (1.3 * static_cast<double>(pieces.size()) * f + 0.7 * f) / size.height;
    const double mx = 16 * s / size.width, my = 16 * s / size.height;
    const NRect area = shot.crop ? shot.crop->rect : NRect::unit;
    const double left = area.x + mx, right = area.x + area.width - mx - width, middleX = area.x + (area.width - width) / 2;
    const double top = area.y + my, bottom = area.y + area.height - my - height, middleY = area.y + (area.height - height) / 2;
    double x = middleX, y = top;
    if (position == QStringLiteral("topLeft")) x = left;
    else if (position == QStringLiteral("topRight")) x = right;
    else if (position == QStringLiteral("bottomLeft")) x = left, y = bottom;
    else if (position == QStringLiteral("bottomRight")) x = right, y = bottom;
    else if (position == QStringLiteral("bottom")) y = bottom;
    else if (position == QStringLiteral("center")) y = middleY;
    return {x, y, width, height};
}

} // namespace vistrel
