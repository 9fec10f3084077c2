#include "VistrelCore/look/ShadowStyle.h"

namespace vistrel {

QString ShadowStyles::displayName(ShadowStyle style) {
    switch (style) {
    case ShadowStyle::none:
        return QStringLiteral("None");
    case ShadowStyle::soft:
        return QStringLiteral("Soft");
    case ShadowStyle::floating:
        return QStringLiteral("Floating");
    case ShadowStyle::hard:
        return QStringLiteral("Hard");
    }
    return {};
}

} // namespace vistrel
