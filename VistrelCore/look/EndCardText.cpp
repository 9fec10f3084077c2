#include "VistrelCore/look/EndCardText.h"

#include <QCoreApplication>

namespace vistrel {

QString shownEndHeadline() { return QCoreApplication::translate("EndCard", "Thanks for watching"); }

} // namespace vistrel
