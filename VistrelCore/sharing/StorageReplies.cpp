#include "VistrelCore/sharing/StorageReplies.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

namespace vistrel::StorageReplies {

std::optional<QString> xmlValue(const QString& name, const QString& body) {
    const QString open = QLatin1Char('<') + name + QLatin1Char('>');
    const qsizetype start = body.indexOf(open);
    if (start < 0) return std::nullopt;
    const qsizetype from = start + open.size();
    const qsizetype end = body.indexOf(QStringLiteral("</") + name + QLatin1Char('>'), from);
    if (end < 0) return std::nullopt;
    return body.mid(from, end - from);
}

QString errorMessage(const QString& body) {
    for (const QString& name : {QStringLiteral("Message"), QStringLiteral("Code")})
        if (std::optional<QString> value = xmlValue(name, body)) return *value;
    return body;
}

QString bodyText(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

QString firstCharacters(const QString& text, int count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    while (finder.toNextBoundary() >= 0) {
        if (++seen == count) return text.left(finder.position());
    }
    return text;
}

} // namespace vistrel::StorageReplies
