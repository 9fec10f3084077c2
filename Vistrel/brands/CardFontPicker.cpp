#include "Vistrel/brands/CardFontPicker.h"

#include "Vistrel/brands/BrandLibrary.h"

#include "Render/frame/FontMap.h"

#include <QSignalBlocker>

namespace vistrel {
namespace {

// The family the cards are drawn with for `font`.
QString drawnFamily(const CardFont& font) {
    for (const QString& family : FontMap::families(font))
        if (family != QLatin1String("Noto Color Emoji")) return family;
    return QStringLiteral("DejaVu Sans");
}

QString systemName(CardFont::Kind kind) {
    switch (kind) {
    case CardFont::Kind::newYork:
        return QStringLiteral("New York");
    case CardFont::Kind::sfMono:
        return QStringLiteral("SF Mono");
    case CardFont::Kind::sfPro:
    case CardFont::Kind::named:
        break;
    }
    return QStringLiteral("SF Pro");
}

} // namespace

CardFontPicker::CardFontPicker(const QString& label, QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("brand.font"));
    setAccessibleName(label);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QVariant option = itemData(index);
        if (!option.isValid()) return;
        font_ = options_.at(option.toUInt());
        emit cardFontChosen(font_);
    });
    rebuild();
}

QString CardFontPicker::label(const CardFont& font) {
    const QString drawn = drawnFamily(font);
    if (font.kind() != CardFont::Kind::named) return systemName(font.kind()) + QStringLiteral(" → ") + drawn;
    if (BrandLibrary::installedFontFamilies().contains(font.name())) return font.name();
    return font.name() + QStringLiteral(" → ") + drawn;
}

void CardFontPicker::setCardFont(const CardFont& font) {
    if (font == font_ && count() > 0) return;
    font_ = font;
    rebuild();
}

void CardFontPicker::rebuild() {
    const QSignalBlocker quiet(this);
    clear();
    options_.clear();
    int current = -1;
    const auto add = [this, &current](const CardFont& font) {
        if (font == font_) current = count();
        addItem(label(font), uint(options_.size()));
        options_.push_back(font);
    };
    for (const CardFont& system : CardFont::systemFonts())
        add(system);
    const QStringList& families = BrandLibrary::installedFontFamilies();
    if (font_.kind() == CardFont::Kind::named && !families.contains(font_.name())) add(font_);
    insertSeparator(count());
    for (const QString& family : families)
        add(CardFont::named(family));
    setCurrentIndex(current);
}

} // namespace vistrel
