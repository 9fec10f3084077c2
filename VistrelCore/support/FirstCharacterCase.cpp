#include "VistrelCore/support/FirstCharacterCase.h"

#include "VistrelCore/support/TextUnits.h"

namespace vistrel {

QString withUppercaseFirstCharacter(const QString& text) {
    const QString first = graphemePrefix(text, 1);
    return first.toUpper() + text.sliced(first.size());
}

QString withLowercaseFirstCharacter(const QString& text) {
    const QString first = graphemePrefix(text, 1);
    return first.toLower() + text.sliced(first.size());
}

} // namespace vistrel
