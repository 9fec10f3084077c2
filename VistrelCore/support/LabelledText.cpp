#include "VistrelCore/support/LabelledText.h"

#include <QCoreApplication>

namespace vistrel {

QString labelledText(const QString& label, const QString& text) {
    return QCoreApplication::translate("LabelledText", "%1: %2").arg(label, text);
}

} // namespace vistrel
