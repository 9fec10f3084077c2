#pragma once

// The text of a settings file in the INI form Qt's settings use, for the texts and byte strings
// the settings suite stores: read as Qt reads it and written as Qt writes it, so the file stays
// readable both ways. The suite writes the text itself through the project's atomic writer,
// since Qt's own writer can leave an emptied file behind on a full disk.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

namespace vistrel::IniText {

// Keys with their values: a QString or a QByteArray each.
using Values = QMap<QString, QVariant>;

// The values in `text`; nothing when it is damaged (a section without its "]", a line that is no
// setting, a key with a control character), which Qt's reader refuses too. Values of kinds the
// suite never stores (lists, "@Variant(...)") read as their text.
std::optional<Values> parse(const QByteArray& text);

// The text of `values`: top-level keys under [General], the others grouped by their first part.
QByteArray compose(const Values& values);

} // namespace vistrel::IniText
