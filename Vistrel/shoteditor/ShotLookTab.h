#pragma once

#include "VistrelCore/shots/ShotLook.h"

#include <QWidget>

#include <memory>

namespace vistrel {

class BackgroundPresetGrid;
class BrandStore;
class ShotEditorModel;
class ShotMatchCard;
class ShotTiltSection;
class ShotWatermarkSection;
class VChip;
class VChipGroup;
class VLabel;
class VSlider;
class WallpaperPicker;
struct Shot;

// How the shot is framed in every render, copy and export: the background (none, a preset or a
// wallpaper), padding, corners and shadow, the output size, the frame, the tilt and the
// watermark. Padding and corners show in points of the shot; each slider drag is one undo step.
class ShotLookTab final : public QWidget {
    Q_OBJECT
public:
    ShotLookTab(ShotEditorModel& model, std::shared_ptr<const BrandStore> brands, QWidget* parent = nullptr);

    // The shorter side of the shot's canvas without padding, in points.
    static double pointScale(const Shot& shot, const ShotLook& look);

    VSlider* padding() const { return padding_; }
    // "Same look as “…”", once a recording is listed; the hint before.
    ShotMatchCard* sameLook() const { return same_; }
    VLabel* sameLookHint() const { return sameHint_; }
    VSlider* corners() const { return corners_; }
    VSlider* shadow() const { return shadow_; }
    VChipGroup* sizes() const { return sizes_; }
    VChipGroup* frames() const { return frames_; }
    VChip* noBackground() const { return none_; }
    BackgroundPresetGrid* presets() const { return presets_; }
    ShotTiltSection& tilt() const { return *tilt_; }
    ShotWatermarkSection& watermark() const { return *watermark_; }

private:
    void refresh();

    ShotEditorModel& model_;
    VChip* none_ = nullptr;
    BackgroundPresetGrid* presets_ = nullptr;
    WallpaperPicker* wallpapers_ = nullptr;
    VSlider* padding_ = nullptr;
    VSlider* corners_ = nullptr;
    VSlider* shadow_ = nullptr;
    VChipGroup* sizes_ = nullptr;
    VChipGroup* frames_ = nullptr;
    ShotTiltSection* tilt_ = nullptr;
    ShotWatermarkSection* watermark_ = nullptr;
    VLabel* sameHint_ = nullptr;
    ShotMatchCard* same_ = nullptr;
    double pointScale_ = 1;
};

} // namespace vistrel
