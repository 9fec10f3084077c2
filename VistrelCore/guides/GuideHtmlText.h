#pragma once

#include <QByteArray>
#include <QString>

namespace vistrel::GuideHtmlText {

// Text for element content: "&", "<" and ">" as entities; quotes stay.
QString escaped(const QString& text);
// Text that is also safe inside a double-quoted attribute: escaped(), then '"' as "&quot;".
QString attributeEscaped(const QString& text);

// `text` after `escape`, with its "**" marks turned alternately into <strong> and </strong>;
// a span still open at the end is closed.
QString withBoldSpans(const QString& text, QString (*escape)(const QString&));

// `text` as a double-quoted script string literal: backslashes and quotes escaped, control
// characters and the two Unicode line separators as escape sequences.
QString scriptString(const QString& text);

// Appends "data:<type>;base64,<bytes in standard Base64>" to `out`; characters that cannot be
// part of a media type are left out of the type. Pictures are large, so nothing is copied twice.
void appendDataUrl(QString& out, const QByteArray& bytes, const QString& mimeType);

} // namespace vistrel::GuideHtmlText
