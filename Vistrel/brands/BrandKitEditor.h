#pragma once

// Edits one brand kit: its name, logo, colours, typeface, card styles, end card, card lengths,
// the versions one-click Polish makes and the shot watermark, under a live picture of the kit's
// title card. It works on its own copy and saves through the library 0.4 s after the last change.
// Leaving it saves a change still waiting, but only while the kit is still in the library and
// never once the library has started to remove it: a kit deleted or reset in the pane stays so.

#include "VistrelCore/look/BrandPreset.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace vistrel {

class BrandLibrary;
class CardFontPicker;
class CardPicture;
class VButton;
class VColorWell;
class VLabel;
class VToggle;

class BrandKitEditor final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSaveDelayMs = 400;
    static constexpr int kPreviewDelayMs = 120;
    static constexpr double kPreviewShortSide = 220; // pixels
    // The formats a kit can ask Polish for, in the order of their checkboxes.
    static const std::vector<AspectRatio>& offeredFormats();

    // The picture file for a logo; none when cancelled. The desktop's file dialog when empty.
    using ChooseFile = std::function<std::optional<QString>(QWidget*)>;

    BrandKitEditor(BrandLibrary& library, const BrandPreset& kit, ChooseFile chooseLogo = {},
                   QWidget* parent = nullptr);
    ~BrandKitEditor() override;

    const BrandPreset& kit() const { return kit_; }
    bool hasPendingSave() const { return pending_; }
    // Saves a waiting change at once (see the class comment for when it is dropped instead).
    void saveNow();

    // Picks `file` as the logo, as the Choose button does with the file the dialog gives.
    void useLogoFile(const QString& file);

    QLineEdit* name() const { return name_; }
    VButton* makeDefault() const { return makeDefault_; }
    VLabel* defaultMark() const { return defaultMark_; }
    VButton* chooseLogo() const { return choose_; }
    VButton* removeLogo() const { return remove_; }
    VToggle* logoOnVideo() const { return logoOnVideo_; }
    VToggle* watermarkShots() const { return watermark_; }
    VColorWell* primary() const { return primary_; }
    VColorWell* secondary() const { return secondary_; }
    CardFontPicker* typeface() const { return font_; }
    QComboBox* titleStyle() const { return titleStyle_; }
    QComboBox* chapterStyle() const { return chapterStyle_; }
    QComboBox* chapterMode() const { return chapterMode_; }
    QLineEdit* endHeadline() const { return headline_; }
    QLineEdit* endSubline() const { return subline_; }
    QLineEdit* endHandle() const { return handle_; }
    VToggle* endShowLogo() const { return endLogo_; }
    QDoubleSpinBox* introLength() const { return intro_; }
    QDoubleSpinBox* chapterLength() const { return chapter_; }
    QDoubleSpinBox* outroLength() const { return outro_; }
    QCheckBox* format(AspectRatio aspect) const;
    CardPicture* preview() const { return preview_; }

    // A length as the steppers show it: "3 s", "2.5 s".
    static QString lengthText(double seconds);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* lookSection();
    QWidget* endSection();
    QWidget* timingSection();
    QWidget* versionsSection();
    // Applies a change to the copy, shows it and schedules the save and the preview.
    void change(const std::function<void(BrandPreset&)>& edit);
    void showKit();
    void showDefault();
    void render();

    BrandLibrary& library_;
    BrandPreset kit_;
    ChooseFile chooseFile_;
    bool pending_ = false;
    QTimer* saveTimer_;
    QTimer* previewTimer_;

    CardPicture* preview_;
    QLineEdit* name_;
    VButton* makeDefault_;
    VLabel* defaultMark_;
    QLabel* logoPicture_ = nullptr;
    VButton* remove_ = nullptr;
    VButton* choose_ = nullptr;
    VToggle* logoOnVideo_ = nullptr;
    VToggle* watermark_ = nullptr;
    VColorWell* primary_ = nullptr;
    VColorWell* secondary_ = nullptr;
    CardFontPicker* font_ = nullptr;
    QComboBox* titleStyle_ = nullptr;
    QComboBox* chapterStyle_ = nullptr;
    QComboBox* chapterMode_ = nullptr;
    QLineEdit* headline_ = nullptr;
    QLineEdit* subline_ = nullptr;
    QLineEdit* handle_ = nullptr;
    VToggle* endLogo_ = nullptr;
    QDoubleSpinBox* intro_ = nullptr;
    QDoubleSpinBox* chapter_ = nullptr;
    QDoubleSpinBox* outro_ = nullptr;
    std::vector<QCheckBox*> formats_;
};

} // namespace vistrel
