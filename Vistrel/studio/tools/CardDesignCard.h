#pragma once

#include <QWidget>

namespace vistrel {

class CardFontPicker;
class EditorModel;
class VChipGrid;
class VColorWell;

// The brand panel's "Card design" card: this video's own card colours, typeface and the styles of
// its title, end and chapter cards. It starts from the brand kit last applied and never changes
// the kit. Colours picked in one go are one step; the typeface and the styles are a step each.
class CardDesignCard final : public QWidget {
    Q_OBJECT
public:
    explicit CardDesignCard(EditorModel& model, QWidget* parent = nullptr);

    VColorWell* primary() const { return primary_; }
    VColorWell* secondary() const { return secondary_; }
    CardFontPicker* typeface() const { return font_; }
    VChipGrid* titleStyle() const { return titleStyle_; }
    VChipGrid* chapterStyle() const { return chapterStyle_; }

private:
    void refresh();

    EditorModel& model_;
    VColorWell* primary_;
    VColorWell* secondary_;
    CardFontPicker* font_;
    VChipGrid* titleStyle_;
    VChipGrid* chapterStyle_;
};

} // namespace vistrel
