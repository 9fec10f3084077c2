#pragma once

#include "VistrelCore/look/BrandKit.h"

#include <QWidget>

#include <functional>

namespace vistrel {

class AnchorGrid;
class EditorModel;
class VButton;
class VCard;
class VLabel;
class VSlider;
class VToggle;

// The brand panel's "Logo on the video" card: choosing a logo picture (copied into the package),
// and its position, size, opacity, margin and fade. Each change is one "Change look" step; a
// slider's drag merges into one.
class BrandLogoCard final : public QWidget {
    Q_OBJECT
public:
    explicit BrandLogoCard(EditorModel& model, QWidget* parent = nullptr);

    // Copies `file` into the package and uses it; what "Choose logo…" does after the file dialog.
    void import(const QString& file);

    VButton* choose() const { return choose_; }
    VLabel* fileName() const { return fileName_; }
    VButton* replace() const { return replace_; }
    VButton* remove() const { return remove_; }
    AnchorGrid* position() const { return position_; }
    VSlider* size() const { return size_; }
    VSlider* opacity() const { return opacity_; }
    VSlider* margin() const { return margin_; }
    VToggle* fade() const { return fade_; }

private:
    void pickFile();
    void refresh();
    void editBrand(const std::function<void(BrandKit&)>& change, bool mergedDrag = false);

    EditorModel& model_;
    QWidget* empty_;
    VButton* choose_;
    QWidget* placed_;
    VLabel* fileName_;
    VButton* replace_;
    VButton* remove_;
    AnchorGrid* position_;
    VSlider* size_;
    VSlider* opacity_;
    VSlider* margin_;
    VToggle* fade_;
};

} // namespace vistrel
