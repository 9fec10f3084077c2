#pragma once

#include <QByteArray>
#include <QStringList>

namespace vistrel::ScriptLanguageModel {

// A two-word language model of a script's words in ARPA text: every word by how often the script
// says it, every pair of neighbours by how often the first is followed by the second, and a
// share held back so any word may follow any other (a reader skips and repeats). Words as given
// (lower case, as the dictionary spells them); an empty list gives an empty text.
QByteArray arpa(const QStringList& words);

} // namespace vistrel::ScriptLanguageModel
