#include "Render/props/PropArtParams.h"

#include <QLocale>

#include <cmath>

namespace vistrel::PropArt {
namespace {

// Whole numbers beyond this are no longer exact in a double; the key then keeps the value as
// it is rather than converting it to an integer.
constexpr double kLargestWholeNumber = 9007199254740992.0; // 2^53

// `value` rounded to the nearest integer, halves away from zero.
QString nearest(double value) {
    if (std::isfinite(value) && std::abs(value) < kLargestWholeNumber) return QString::number(std::llround(value));
    return QString::number(value);
}

// The shortest decimal text that reads back as `value`, always with a fractional part.
QString fractionalNumber(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (std::isfinite(value) && !text.contains(u'.') && !text.contains(u'e')) text += QStringLiteral(".0");
    return text;
}

} // namespace

QString Params::timeKey() const {
    if (id == u"timer") return nearest(elapsed * 30) + u'/' + nearest(duration * 10);
    // The progress bar and the poll's answer bars grow over their first 1.2 s, then stay.
    if (id == u"progress" || id == u"poll") return nearest(std::min(elapsed, 1.2) * 30);
    if (id == u"typer") {
        // The caret blinks every half second.
        const double halfSeconds = std::trunc(elapsed * 2);
        if (!std::isfinite(halfSeconds) || std::abs(halfSeconds) >= kLargestWholeNumber) return QStringLiteral("0");
        return QString::number(std::abs(std::llround(halfSeconds) % 2));
    }
    return {};
}

QString Params::cacheKey() const {
    const double quarterLine = std::isfinite(line) ? std::round(line * 4) * 0.25 : line;
    return QStringLiteral("prop|") + id + u'|' + nearest(width) + u'x' + nearest(height) + u'|' + color.hexString() +
           u'|' + text + u'|' + nearest(drawn * 60) + u'|' + nearest(typed * 60) + u'|' + timeKey() + u'|' +
           fractionalNumber(quarterLine) + u'|' + (preview ? QStringLiteral("true") : QStringLiteral("false"));
}

ArtKey Params::artKey() const {
    return ArtKey(QStringLiteral("prop"), {ArtKey::text(id), ArtKey::text(text), ArtKey::text(cacheKey())});
}

} // namespace vistrel::PropArt
