#include "VistrelCore/look/AnglePosition.h"

#include <algorithm>
#include <cstdlib>

namespace vistrel::AnglePositions {

AnglePosition at(int row, int column) {
    const int r = std::clamp(row, 0, 2);
    const int c = std::clamp(column, 0, 2);
    return allCases[static_cast<std::size_t>(r * 3 + c)];
}

int row(AnglePosition position) {
    return static_cast<int>(position) / 3;
}

int column(AnglePosition position) {
    return static_cast<int>(position) % 3;
}

double verticalSign(AnglePosition position) {
    return 1.0 - row(position);
}

double horizontalSign(AnglePosition position) {
    return 1.0 - column(position);
}

bool isFlat(AnglePosition position) {
    return position == AnglePosition::flat;
}

QString title(AnglePosition position) {
    switch (position) {
    case AnglePosition::highLeft:
        return QStringLiteral("High left");
    case AnglePosition::high:
        return QStringLiteral("High");
    case AnglePosition::highRight:
        return QStringLiteral("High right");
    case AnglePosition::left:
        return QStringLiteral("Left");
    case AnglePosition::flat:
        return QStringLiteral("Flat");
    case AnglePosition::right:
        return QStringLiteral("Right");
    case AnglePosition::lowLeft:
        return QStringLiteral("Low left");
    case AnglePosition::low:
        return QStringLiteral("Low");
    case AnglePosition::lowRight:
        return QStringLiteral("Low right");
    }
    return {};
}

QString summary(AnglePosition position) {
    switch (position) {
    case AnglePosition::highLeft:
        return QStringLiteral(
            "Seen from above and to the left. The top leans back, the right edge comes forward.");
    case AnglePosition::high:
        return QStringLiteral("Seen from above. A hero angle for dashboards.");
    case AnglePosition::highRight:
        return QStringLiteral("Seen from above and to the right.");
    case AnglePosition::left:
        return QStringLiteral("Seen from the left. Good when the action is on the right.");
    case AnglePosition::flat:
        return QStringLiteral("Straight on, no tilt. The classic zoom.");
    case AnglePosition::right:
        return QStringLiteral("Seen from the right. Good when the action is on the left.");
    case AnglePosition::lowLeft:
        return QStringLiteral("Seen from below and to the left. Dramatic, use sparingly.");
    case AnglePosition::low:
        return QStringLiteral("Seen from below. Makes a screen feel big.");
    case AnglePosition::lowRight:
        return QStringLiteral("Seen from below and to the right.");
    }
    return {};
}

std::vector<AnglePosition> neighbours(AnglePosition position) {
    std::vector<AnglePosition> result;
    for (const AnglePosition other : allCases) {
        if (other == position || isFlat(other)) continue;
        const int rowStep = std::abs(row(other) - row(position));
        const int columnStep = std::abs(column(other) - column(position));
        if (rowStep <= 1 && columnStep <= 1) result.push_back(other);
    }
    return result;
}

AnglePosition mirrored(AnglePosition position) {
    return at(row(position), 2 - column(position));
}

} // namespace vistrel::AnglePositions
