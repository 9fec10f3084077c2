#include "Vistrel/design/controls/StudioHint.h"

namespace vistrel {

StudioHint::StudioHint(const QString& text, QWidget* parent)
    : StudioText(text, 12, QFont::Normal, VColor::muted, Overflow::wrap, parent) {
    setLineSpacing(2);
}

} // namespace vistrel
