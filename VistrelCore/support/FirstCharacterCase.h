#pragma once

#include <QString>

namespace vistrel {

// `text` with its first user-visible character in upper or lower case; the rest unchanged.
QString withUppercaseFirstCharacter(const QString& text);
QString withLowercaseFirstCharacter(const QString& text);

} // namespace vistrel
