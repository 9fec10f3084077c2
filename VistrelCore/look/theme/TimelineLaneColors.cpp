#include "VistrelCore/look/theme/TimelineLaneColors.h"

namespace vistrel::TimelineLaneColors {

QString monoGrey(const QString& laneHex) {
    if (laneHex == blur) return QStringLiteral("#6B6B6B");
    if (laneHex == overlay) return QStringLiteral("#3F3F3F");
    return QStringLiteral("#555555");
}

} // namespace vistrel::TimelineLaneColors
