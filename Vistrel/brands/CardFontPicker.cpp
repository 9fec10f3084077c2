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
    // A brand's built-in typeface is named by the font it is drawn with here.
    if (font.kind() != CardFont::Kind::named) return drawn;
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
    QStringList builtIn;
    for (const CardFont& system : CardFont::systemFonts()) {
        add(system);
        builtIn << label(system);
    }
    const QStringList& families = BrandLibrary::installedFontFamilies();
    if (font_.kind() == CardFont::Kind::named && !families.contains(font_.name())) add(font_);
    insertSeparator(count());
    // A family already offered as a built-in typeface is not offered twice, unless it is chosen.
    for (const QString& family : families)
        if (!builtIn.contains(family) || CardFont::named(family) == font_) add(CardFont::named(family));
    setCurrentIndex(current);
}

} // namespace vistrel
