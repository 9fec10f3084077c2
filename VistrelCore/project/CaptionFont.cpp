#include "VistrelCore/project/CaptionFont.h"

namespace vistrel {

QString displayName(CaptionFont font) {
    switch (font) {
    case CaptionFont::sfPro: return QStringLiteral("SF Pro");
    case CaptionFont::sfRounded: return QStringLiteral("SF Rounded");
    case CaptionFont::newYork: return QStringLiteral("New York");
    case CaptionFont::sfMono: return QStringLiteral("SF Mono");
    case CaptionFont::avenirNext: return QStringLiteral("Avenir Next");
    }
    return {};
}

} // namespace vistrel
