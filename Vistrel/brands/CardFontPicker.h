#pragma once

// The typeface picker of a card font: the three built-in typefaces, each named by the family it
// is drawn with here ("Inter Display"), then every family the renderer has.
// A kit or a video naming a family this computer lacks shows it with its substitute, so no
// picker ever offers a family as if it were installed when it is not.

#include "VistrelCore/look/CardFont.h"

#include <QComboBox>

#include <vector>

namespace vistrel {

class CardFontPicker final : public QComboBox {
    Q_OBJECT
public:
    CardFontPicker(const QString& label, QWidget* parent = nullptr);

    // Shows `font` without signalling.
    void setCardFont(const CardFont& font);
    const CardFont& cardFont() const { return font_; }

    // What the picker calls `font`: the family itself when it is installed, else the family
    // and the one drawn in its place.
    static QString label(const CardFont& font);

signals:
    void cardFontChosen(const CardFont& font);

private:
    void rebuild();

    CardFont font_;
    std::vector<CardFont> options_; // by the items' data
};

} // namespace vistrel
