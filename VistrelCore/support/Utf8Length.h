#pragma once

// Byte budgets in UTF-8, the encoding of file names on disk, met by cutting only between
// user-visible characters.

#include <QString>

namespace vistrel {

qsizetype utf8Length(QStringView text);

// The longest run of whole user-visible characters from the start of `text` whose UTF-8 form
// takes at most `maxBytes` bytes.
QString prefixWithinUtf8Bytes(const QString& text, qsizetype maxBytes);

} // namespace vistrel
