#include "Vistrel/design/controls/IconToolButton.h"

#include "Vistrel/design/symbols/SymbolIconEngine.h"
#include "Vistrel/design/theme/VColor.h"

#include <QToolButton>

namespace vistrel {

QToolButton* makeIconToolButton(const QString& symbol, const QString& help, const QString& label, QWidget* parent) {
    auto* made = new QToolButton(parent);
    made->setIcon(SymbolIconEngine::icon(symbol, VColor::muted, made));
    made->setAutoRaise(true);
    made->setToolTip(help);
    made->setAccessibleName(label);
    return made;
}

} // namespace vistrel
