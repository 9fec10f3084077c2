#pragma once

#include <QString>

// Common English words, in lower case: the words that follow a first name in ordinary speech
// ("anna and", "david clicks", "send it to maria now"). Where letter case tells nothing, a
// given name followed by one of these names nobody that the finder can be sure of.
namespace vistrel::CommonWords {

bool contains(const QString& lowerCaseWord);

} // namespace vistrel::CommonWords
