#include "VistrelCore/support/Levenshtein.h"

#include "VistrelCore/support/TextUnits.h"

namespace vistrel {

qsizetype levenshtein(QStringView a, QStringView b) {
    if (isOneUnitPerCharacter(a) && isOneUnitPerCharacter(b)) return editDistance(a, b);
    return editDistance(graphemeClusters(a), graphemeClusters(b));
}

} // namespace vistrel
