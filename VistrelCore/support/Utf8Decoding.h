#pragma once

// Reading bytes that must be UTF-8 text: a file of another encoding, or a binary one, is refused
// rather than turned into replacement characters.

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace vistrel {

// The text of `bytes`, or none when they are not valid UTF-8 or hold a NUL (no text file does).
// A leading byte order mark is dropped.
std::optional<QString> decodeStrictUtf8(QByteArrayView bytes);

} // namespace vistrel
