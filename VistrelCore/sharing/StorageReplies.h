#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reading the replies of S3-compatible storage. They are searched as text, not parsed as XML:
// only the exact tags "<Name>" and "</Name>" are found, and nothing is decoded.
namespace vistrel::StorageReplies {

// The human part of an error reply: the first Message element's text, else the first Code
// element's, else the whole body.
QString errorMessage(const QString& body);
// The text between the first "<name>" and the next "</name>"; none when either is missing.
std::optional<QString> xmlValue(const QString& name, const QString& body);
// The bytes as UTF-8, each invalid sequence replaced by U+FFFD.
QString bodyText(const QByteArray& bytes);
// The first `count` user-perceived characters of `text`.
QString firstCharacters(const QString& text, int count);

} // namespace vistrel::StorageReplies
