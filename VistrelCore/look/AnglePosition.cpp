#include "VistrelCore/look/AnglePosition.h"

#include <QCoreApplication>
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
        return QCoreApplication::translate("AnglePositions", "High left");
    case AnglePosition::high:
        return QCoreApplication::translate("AnglePositions", "High");
    case AnglePosition::highRight:
        return QCoreApplication::translate("AnglePositions", "High right");
    case AnglePosition::left:
        return QCoreApplication::translate("AnglePositions", "Left");
    case AnglePosition::flat:
        return QCoreApplication::translate("AnglePositions", "Flat");
    case AnglePosition::right:
        return QCoreApplication::translate("AnglePositions", "Right");
    case AnglePosition::lowLeft:
        return QCoreApplication::translate("AnglePositions", "Low left");
    case AnglePosition::low:
        return QCoreApplication::translate("AnglePositions", "Low");
    case AnglePosition::lowRight:
        return QCoreApplication::translate("AnglePositions", "Low right");
    }
    return {};
}

QString summary(AnglePosition position) {
    switch (position) {
    case AnglePosition::highLeft:
        return QCoreApplication::translate("AnglePositions", "Seen from above and to the left. The top leans back, the right edge comes forward.");
    case AnglePosition::high:
        return QCoreApplication::translate("AnglePositions", "Seen from above. A hero angle for dashboards.");
    case AnglePosition::highRight:
        return QCoreApplication::translate("AnglePositions", "Seen from above and to the right.");
    case AnglePosition::left:
        return QCoreApplication::translate("AnglePositions", "Seen from the left. Good when the action is on the right.");
    case AnglePosition::flat:
        return QCoreApplication::translate("AnglePositions", "Straight on, no tilt. The classic zoom.");
    case AnglePosition::right:
        return QCoreApplication::translate("AnglePositions", "Seen from the right. Good when the action is on the left.");
    case AnglePosition::lowLeft:
        return QCoreApplication::translate("AnglePositions", "Seen from below and to the left. Dramatic, use sparingly.");
    case AnglePosition::low:
        return QCoreApplication::translate("AnglePositions", "Seen from below. Makes a screen feel big.");
    case AnglePosition::lowRight:
        return QCoreApplication::translate("AnglePositions", "Seen from below and to the right.");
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
