#include "VistrelCore/guides/GuideHtmlText.h"

namespace vistrel::GuideHtmlText {

QString escaped(const QString& text) {
    QString result = text;
    result.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
    return result;
}

QString attributeEscaped(const QString& text) {
    return escaped(text).replace(u'"', QStringLiteral("&quot;"));
}

QString withBoldSpans(const QString& text, QString (*escape)(const QString&)) {
    static const QString mark = QStringLiteral("**");
    const QString plain = escape(text);
    QString result;
    result.reserve(plain.size() + 32);
    bool open = false;
    qsizetype from = 0;
    for (qsizetype at = plain.indexOf(mark); at != -1; at = plain.indexOf(mark, from)) {
        result += QStringView(plain).sliced(from, at - from);
        result += open ? QStringLiteral("</strong>") : QStringLiteral("<strong>");
        open = !open;
        from = at + mark.size();
    }
    result += QStringView(plain).sliced(from);
    if (open) result += QStringLiteral("</strong>");
    return result;
}

QString scriptString(const QString& text) {
    QString result;
    result.reserve(text.size() + 2);
    result += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            result += QStringLiteral("\\\\");
            break;
        case u'"':
            result += QStringLiteral("\\\"");
            break;
        case u'\n':
            result += QStringLiteral("\\n");
            break;
        case u'\r':
            result += QStringLiteral("\\r");
            break;
        case u'\t':
            result += QStringLiteral("\\t");
            break;
        default:
            // Line separators end a line in older script engines, so they are escaped as well.
            if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.unicode() == 0x2028 || c.unicode() == 0x2029)
                result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                result += c;
        }
    }
    result += u'"';
    return result;
}

void appendDataUrl(QString& out, const QByteArray& bytes, const QString& mimeType) {
    // The type comes from the caller; keeping only the characters of a media type keeps it from
    // ending the attribute or the script string it is written into.
    QString type;
    for (const QChar c : mimeType)
        if ((c.isLetterOrNumber() && c.unicode() < 0x80) || QStringView(u"/+-._").contains(c)) type += c;
    const QByteArray base64 = bytes.toBase64();
    out.reserve(out.size() + type.size() + base64.size() + 16);
    out += QStringLiteral("data:") + type + QStringLiteral(";base64,");
    out += QLatin1StringView(base64);
}

} // namespace vistrel::GuideHtmlText
