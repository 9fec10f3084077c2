#pragma once

#include <QWidget>

namespace vistrel {

class BrandColoursCard;
class BrandLibrary;
class BrandKitCard;
class BrandLogoCard;
class CardDesignCard;
class CardsCard;
class EditorModel;
class StudioState;
class VButton;

// The brand tool's panel: brand kits, the video's cards, the logo on the video and the brand
// colours, and a way to the presets that keep this look for every recording.
class BrandPanel final : public QWidget {
    Q_OBJECT
public:
    BrandPanel(EditorModel& model, StudioState& studio, BrandLibrary& library, QWidget* parent = nullptr);

    BrandKitCard* kitCard() const { return kit_; }
    CardsCard* cardsCard() const { return cards_; }
    CardDesignCard* designCard() const { return design_; }
    BrandLogoCard* logoCard() const { return logo_; }
    BrandColoursCard* coloursCard() const { return colours_; }
    VButton* presets() const { return presets_; }

private:
    BrandKitCard* kit_;
    CardsCard* cards_;
    CardDesignCard* design_;
    BrandLogoCard* logo_;
    BrandColoursCard* colours_;
    VButton* presets_;
};

} // namespace vistrel
