#include "VistrelCore/look/CardFont.h"

#include "VistrelCore/support/TextUnits.h"

#include <QStringList>

namespace vistrel {

CardFont CardFont::named(const QString& name) {
    return CardFont(Kind::named, name);
}

CardFont CardFont::parsing(const QString& text) {
    const QString trimmed = text.trimmed();
    const QString key = trimmed.toLower().replace(u' ', u'-');

    static const QStringList sansKeys = {"", "sf-pro", "system", "sf", "sans", "sans-serif"};
    static const QStringList serifKeys = {"new-york", "serif", "newyork"};
    static const QStringList monoKeys = {"sf-mono", "mono", "monospace", "monospaced", "sfmono"};
    if (sansKeys.contains(key)) return sfPro();
    if (serifKeys.contains(key)) return newYork();
    if (monoKeys.contains(key)) return sfMono();
    return named(graphemePrefix(trimmed, kMaxNameLength));
}

const std::vector<CardFont>& CardFont::systemFonts() {
    static const std::vector<CardFont> fonts = {sfPro(), newYork(), sfMono()};
    return fonts;
}

QString CardFont::storedText() const {
    switch (kind_) {
    case Kind::sfPro:
        return QStringLiteral("sf-pro");
    case Kind::newYork:
        return QStringLiteral("new-york");
    case Kind::sfMono:
        return QStringLiteral("sf-mono");
    case Kind::named:
        break;
    }
    return name_;
}

// The system families are drawn with the open sans, serif and monospaced faces of the font
// map, so they are shown under those generic names; each reads back through parsing().
QString CardFont::description() const {
    switch (kind_) {
    case Kind::sfPro:
        return QStringLiteral("Sans");
    case Kind::newYork:
        return QStringLiteral("Serif");
    case Kind::sfMono:
        return QStringLiteral("Monospace");
    case Kind::named:
        break;
    }
    return name_;
}

CardFont CardFont::fromJson(const QJsonValue& value) {
    return parsing(value.isString() ? value.toString() : QString());
}

} // namespace vistrel
