#include "VistrelCore/project/ClickSoundStyle.h"

namespace vistrel {

QString title(ClickSoundStyle style) {
    switch (style) {
    case ClickSoundStyle::soft: return QStringLiteral("Soft");
    case ClickSoundStyle::crisp: return QStringLiteral("Crisp");
    case ClickSoundStyle::mechanical: return QStringLiteral("Mechanical");
    }
    return {};
}

} // namespace vistrel
