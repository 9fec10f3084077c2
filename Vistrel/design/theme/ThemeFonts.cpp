#include "Vistrel/design/theme/ThemeFonts.h"

#include "Render/frame/FontMap.h"
#include "Vistrel/design/theme/ThemeStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QRegularExpression>

#include <cmath>

namespace vistrel::ThemeFonts {
namespace {

const QString kCondensedFamily = QStringLiteral("DejaVu Sans Condensed");

QStringList familiesOf(Family family) {
    switch (family) {
    case Family::system:
        return FontMap::families(FontMap::Face::sans);
    case Family::condensed: {
        QStringList list = {kCondensedFamily};
        list << FontMap::families(FontMap::Face::sans);
        return list;
    }
    case Family::mono:
    case Family::pixel:
        return FontMap::families(FontMap::Face::mono);
    }
    return FontMap::families(FontMap::Face::sans);
}

std::optional<QString> findPixelFont() {
    const QDir folder(bundledFontsFolder());
    const QStringList files = folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf"),
                                                QStringLiteral("*.TTF"), QStringLiteral("*.OTF")},
                                               QDir::Files);
    for (const QString& file : files) QFontDatabase::addApplicationFont(folder.filePath(file));
    const QStringList installed = QFontDatabase::families();
    for (const char* name : {"Silkscreen", "VT323"})
        if (installed.contains(QLatin1String(name), Qt::CaseInsensitive)) return QString::fromLatin1(name);
    return std::nullopt;
}

} // namespace

QString bundledFontsFolder() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/vistrel/fonts"));
}

std::optional<QString> pixelFontFamily() {
    static const std::optional<QString> family = findPixelFont();
    return family;
}

double readableSize(const QString& text, double pixelSize) {
    static const QRegularExpression ideographs(QStringLiteral("[\\x{3040}-\\x{30FF}\\x{3400}-\\x{9FFF}]"));
    return text.contains(ideographs) ? std::max(pixelSize, 10.0) : pixelSize;
}

QFont font(Family family, double pixelSize, QFont::Weight weight) {
    QFont result;
    const int pixels = std::max(1, int(std::lround(pixelSize)));
    if (family == Family::pixel) {
        if (const std::optional<QString> pixel = pixelFontFamily()) {
            result.setFamilies({*pixel});
            result.setPixelSize(pixels);
            result.setStyleStrategy(QFont::NoAntialias);
            return result;
        }
        if (weight == QFont::Normal) weight = QFont::Medium;
    }
    result.setFamilies(familiesOf(family));
    result.setPixelSize(pixels);
    result.setWeight(weight);
    if (family == Family::condensed) result.setStretch(QFont::SemiCondensed);
    result.setHintingPreference(QFont::PreferVerticalHinting);
    return result;
}

double labelSizeFactor(Family family) {
    switch (family) {
    case Family::system:
        return 0.9;
    case Family::condensed:
        return 1.0;
    case Family::mono:
    case Family::pixel:
        return 0.84;
    }
    return 1.0;
}

QFont labelFont(const ResolvedTheme& theme, double size, QFont::Weight weight) {
    const Family family = theme.style.labelFont;
    QFont result = font(family, std::round(size * labelSizeFactor(family)), weight);
    if (theme.style.labelTracking != 0) result.setLetterSpacing(QFont::AbsoluteSpacing, theme.style.labelTracking);
    return result;
}

QFont themeLabel(double size, QFont::Weight weight) {
    return labelFont(ThemeStore::shared().resolved(true), size, weight);
}

} // namespace vistrel::ThemeFonts
