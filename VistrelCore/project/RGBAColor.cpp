#include "VistrelCore/project/RGBAColor.h"

#include "VistrelCore/support/TextUnits.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace vistrel {
namespace {

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// Skips leading white space and line breaks, takes an optional 0x prefix, reads hex digits
// until the first other character and saturates at 64 bits. No digit gives 0.
std::uint64_t scanHex(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    const bool hasPrefix = i + 2 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X') &&
                           hexDigit(text[i + 2]) >= 0;
    if (hasPrefix) i += 2;
    std::uint64_t value = 0;
    bool saturated = false;
    for (; i < text.size(); ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0) break;
        if (value > (std::numeric_limits<std::uint64_t>::max() >> 4)) saturated = true;
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    return saturated ? std::numeric_limits<std::uint64_t>::max() : value;
}

int channelByte(double channel) {
    if (!std::isfinite(channel) || channel <= 0) return 0;
    return static_cast<int>(std::round((channel > 1 ? 1 : channel) * 255));
}

QString hexByte(int byte) { return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper(); }

} // namespace

const RGBAColor& RGBAColor::ink() {
    static const RGBAColor color = parse(QStringLiteral("#0F1222"));
    return color;
}

const RGBAColor& RGBAColor::violet() {
    static const RGBAColor color = parse(QStringLiteral("#6C3BFF"));
    return color;
}

const RGBAColor& RGBAColor::coral() {
    static const RGBAColor color = parse(QStringLiteral("#FF5C7A"));
    return color;
}

RGBAColor RGBAColor::parse(const QString& hex) {
    qsizetype first = 0;
    qsizetype last = hex.size();
    auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (first < last && isBlank(hex[first])) ++first;
    while (last > first && isBlank(hex[last - 1])) --last;
    QStringView text = QStringView(hex).mid(first, last - first);
    if (text.startsWith(u'#')) text = text.mid(1);

    const std::uint64_t value = scanHex(text);
    auto byteAt = [value](int shift) { return static_cast<double>((value >> shift) & 0xFF) / 255.0; };
    if (graphemeCount(text) == 8) return {byteAt(24), byteAt(16), byteAt(8), byteAt(0)};
    return {byteAt(16), byteAt(8), byteAt(0), 1};
}

QString RGBAColor::hexString() const {
    QString text = QLatin1Char('#') + hexByte(channelByte(r)) + hexByte(channelByte(g)) + hexByte(channelByte(b));
    if (std::isfinite(a) && a < 1) text += hexByte(channelByte(a));
    return text;
}

std::optional<RGBAColor> RGBAColor::fromJson(const QJsonValue& value) {
    if (!value.isString()) return std::nullopt;
    return parse(value.toString());
}

} // namespace vistrel
