#include "VistrelCore/platform/linux/qsettings/IniText.h"

#include <QStringList>

#include <algorithm>

namespace vistrel::IniText {
namespace {

constexpr QLatin1StringView kGeneral("General");
constexpr QLatin1StringView kByteArrayPrefix("@ByteArray(");

// A hex digit's value, or -1.
int hexValue(char16_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isHexDigit(char16_t c) { return hexValue(c) >= 0; }

QString hex(char16_t c, int width) { return QStringLiteral("%1").arg(uint(c), width, 16, QLatin1Char('0')).toUpper(); }

// ---- Writing --------------------------------------------------------------------------------

// Letters, digits, "_", "-" and "." stay; "/" becomes "\"; anything else is %XX or %UXXXX.
QString escapedKey(QStringView key) {
    QString out;
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == '/')
            out += u'\\';
        else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                 c == '-' || c == '.')
            out += qc;
        else if (c <= 0xff)
            out += u'%' + hex(c, 2);
        else
            out += QStringLiteral("%U") + hex(c, 4);
    }
    return out;
}

// A value's text, quoted. `raw` keeps characters above 0x7e as they are (a text, written as
// UTF-8); otherwise they are escaped (a byte string's Latin-1 characters).
QString escapedValue(QStringView text, bool raw) {
    QString out = QStringLiteral("\"");
    bool escapeNextHexDigit = false;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (escapeNextHexDigit && isHexDigit(c)) {
            out += QStringLiteral("\\x") + hex(c, 2);
            continue;
        }
        escapeNextHexDigit = false;
        switch (c) {
        case '\a': out += QStringLiteral("\\a"); break;
        case '\b': out += QStringLiteral("\\b"); break;
        case '\f': out += QStringLiteral("\\f"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\v': out += QStringLiteral("\\v"); break;
        case '"':
        case '\\':
            out += u'\\';
            out += qc;
            break;
        default:
            if (c <= 0x1f || (c >= 0x7f && !raw)) {
                // The reader takes every hex digit that follows, so a digit next is escaped too.
                out += QStringLiteral("\\x") + hex(c, 2);
                escapeNextHexDigit = true;
            } else {
                out += qc;
            }
        }
    }
    return out + u'"';
}

QString valueText(const QVariant& value) {
    if (value.typeId() == QMetaType::QByteArray)
        return escapedValue(QString(kByteArrayPrefix) + QString::fromLatin1(value.toByteArray()) + u')', false);
    if (value.typeId() == QMetaType::QStringList) {
        const QStringList items = value.toStringList();
        if (items.isEmpty()) return QStringLiteral("@Invalid()");
        QStringList escaped;
        for (const QString& item : items) escaped << escapedValue(item.startsWith(u'@') ? u'@' + item : item, true);
        return escaped.join(QStringLiteral(", "));
    }
    const QString text = value.toString();
    return escapedValue(text.startsWith(u'@') ? u'@' + text : text, true);
}

// ---- Reading --------------------------------------------------------------------------------

QString unescapedKey(QStringView key) {
    QString out;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key[i];
        if (c == u'\\') {
            out += u'/';
        } else if (c == u'%' && i + 5 < key.size() && key[i + 1] == u'U') {
            bool ok = false;
            const uint code = key.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(char16_t(code));
                i += 5;
            } else {
                out += c;
            }
        } else if (c == u'%' && i + 2 < key.size()) {
            bool ok = false;
            const uint code = key.mid(i + 1, 2).toUInt(&ok, 16);
            if (ok) {
                out += QChar(char16_t(code));
                i += 2;
            } else {
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

// The items of a value's text: quotes and escapes undone, unquoted commas between items.
QStringList unescapedItems(QStringView text) {
    QStringList items;
    QString item;
    bool quoted = false;
    // Where the unquoted spaces at the end of the item begin, to be trimmed.
    qsizetype keptEnd = 0;
    const auto finish = [&] {
        item.truncate(std::max(keptEnd, qsizetype(0)));
        items << item;
        item.clear();
        keptEnd = 0;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == '"') {
            quoted = !quoted;
            keptEnd = item.size();
        } else if (c == '\\' && i + 1 < text.size()) {
            const char16_t e = text[++i].unicode();
            switch (e) {
            case 'a': item += u'\a'; break;
            case 'b': item += u'\b'; break;
            case 'f': item += u'\f'; break;
            case 'n': item += u'\n'; break;
            case 'r': item += u'\r'; break;
            case 't': item += u'\t'; break;
            case 'v': item += u'\v'; break;
            case 'x': {
                uint code = 0;
                while (i + 1 < text.size() && isHexDigit(text[i + 1].unicode()))
                    code = (code * 16 + uint(hexValue(text[++i].unicode()))) & 0xffff;
                item += QChar(char16_t(code));
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    uint code = e - '0';
                    while (i + 1 < text.size() && text[i + 1] >= u'0' && text[i + 1] <= u'7')
                        code = (code * 8 + (text[++i].unicode() - '0')) & 0xffff;
                    item += QChar(char16_t(code));
                } else {
                    item += QChar(e);
                }
            }
            keptEnd = item.size();
        } else if (c == ',' && !quoted) {
            finish();
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (!item.isEmpty()) item += QChar(c); // leading spaces dropped, trailing trimmed
        } else {
            item += QChar(c);
            keptEnd = item.size();
        }
    }
    finish();
    return items;
}

// A stored item's value: "@@" starts a text beginning with "@", "@ByteArray(...)" a byte string;
// "@Invalid()" none.
QVariant itemValue(const QString& item) {
    if (!item.startsWith(u'@')) return item;
    if (item.startsWith(QStringLiteral("@@"))) return item.mid(1);
    if (item.startsWith(kByteArrayPrefix) && item.endsWith(u')'))
        return item.mid(kByteArrayPrefix.size(), item.size() - kByteArrayPrefix.size() - 1).toLatin1();
    if (item == QStringLiteral("@Invalid()")) return {};
    return item;
}

} // namespace

std::optional<Values> parse(const QByteArray& text) {
    Values values;
    QString section;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            const qsizetype end = line.indexOf(u']');
            if (end < 0) return std::nullopt;
            section = unescapedKey(QStringView(line).mid(1, end < 0 ? -1 : end - 1).trimmed());
            if (section.compare(kGeneral, Qt::CaseInsensitive) == 0) section.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0) return std::nullopt;
        const QStringView rawKey = QStringView(line).left(equals).trimmed();
        if (std::any_of(rawKey.begin(), rawKey.end(), [](QChar c) { return c.unicode() < 0x20; })) return std::nullopt;
        const QString key = unescapedKey(rawKey);
        if (key.isEmpty()) return std::nullopt;
        const QStringList items = unescapedItems(QStringView(line).mid(equals + 1).trimmed());
        QVariant value = items.size() == 1 ? itemValue(items.front()) : QVariant(items);
        if (!value.isValid()) continue;
        values.insert(section.isEmpty() ? key : section + u'/' + key, std::move(value));
    }
    return values;
}

QByteArray compose(const Values& values) {
    // Sections in order of name, [General] first, as Qt writes them.
    QMap<QString, QStringList> sections;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        const QString name = slash < 0 ? it.key() : it.key().mid(slash + 1);
        sections[section] << escapedKey(name) + u'=' + valueText(it.value());
    }
    QString out;
    for (auto it = sections.begin(); it != sections.end(); ++it) {
        if (!out.isEmpty()) out += u'\n';
        out += u'[' + (it.key().isEmpty() ? QString(kGeneral) : escapedKey(it.key())) + QStringLiteral("]\n");
        for (const QString& line : it.value()) out += line + u'\n';
    }
    return out.toUtf8();
}

} // namespace vistrel::IniText
