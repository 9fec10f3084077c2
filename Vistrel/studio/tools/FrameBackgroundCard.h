#pragma once

#include "VistrelCore/look/Background.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace vistrel {

class BackgroundPresetGrid;
class EditorModel;
class VButton;
class VChipGrid;
class VColorWell;
class VLabel;
class VSlider;
class WallpaperPicker;

// The frame panel's "Background" card: the kind chips (Wallpaper, Gradient, Colour, Image, None)
// and, below them, only the controls of the look's current kind. The chips always show the kind
// of the stored background, so a choice that ends without an edit (a cancelled file dialog)
// leaves the previous chip selected. Every change is one "Change look" step; colour and angle
// moves in quick succession join one.
class FrameBackgroundCard final : public QWidget {
    Q_OBJECT
public:
    enum class Kind { wallpaper, gradient, colour, image, none };
    // Asks the user for a picture; none when they cancel.
    using ImageChooser = std::function<std::optional<QString>(QWidget* parent)>;

    FrameBackgroundCard(EditorModel& model, ImageChooser chooseImage, QWidget* parent = nullptr);

    static Kind kindOf(const Background& background);
    // The desktop's file dialog, limited to the pictures this computer can read.
    static std::optional<QString> askForImage(QWidget* parent);

    Kind kind() const;
    void setKind(Kind kind);
    // Asks for a picture and, unless the user cancels, copies it into the package and uses it.
    void chooseBackgroundImage();

    VChipGrid* kinds() const { return kinds_; }
    WallpaperPicker* wallpapers() const { return wallpapers_; }
    BackgroundPresetGrid* presets() const { return presets_; }
    VColorWell* from() const { return from_; }
    VColorWell* to() const { return to_; }
    VSlider* angle() const { return angle_; }
    VColorWell* colour() const { return colour_; }
    VLabel* imageName() const { return imageName_; }
    VButton* replace() const { return replace_; }
    VLabel* noneHint() const { return noneHint_; }

private:
    enum class Steps { each, merged };
    void setBackground(const Background& background, Steps steps = Steps::each);
    // Writes the current gradient with one part changed.
    void editGradient(const std::function<void(Background::Gradient&)>& change);
    void refresh();

    EditorModel& model_;
    ImageChooser chooseImage_;
    VChipGrid* kinds_;
    WallpaperPicker* wallpapers_;
    BackgroundPresetGrid* presets_;
    QWidget* gradient_;
    VColorWell* from_;
    VColorWell* to_;
    VSlider* angle_;
    VColorWell* colour_;
    QWidget* image_;
    VLabel* imageName_;
    VButton* replace_;
    VLabel* noneHint_;
};

} // namespace vistrel
