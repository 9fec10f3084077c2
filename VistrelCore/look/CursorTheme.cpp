#include "VistrelCore/look/CursorTheme.h"

namespace vistrel {

QString CursorThemes::displayName(CursorTheme theme) {
    switch (theme) {
    case CursorTheme::system:
        return QStringLiteral("System");
    case CursorTheme::vistrel:
        return QStringLiteral("Vistrel");
    default:
        break;
    }
    QString label = enumText(theme);
    label[0] = label[0].toUpper();
    return label;
}

} // namespace vistrel
