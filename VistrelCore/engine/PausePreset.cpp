#include "VistrelCore/engine/PausePreset.h"

namespace vistrel {

QString title(PausePreset preset) {
    QString text = enumText(preset);
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

} // namespace vistrel
