#pragma once

#include "Vistrel/studio/tools/FrameBackgroundCard.h"

#include "VistrelCore/look/Look.h"

#include <QWidget>

#include <functional>

namespace vistrel {

class ClipLookCard;
class CropEditor;
class EditorModel;
class VButton;
class VCard;
class VChipGrid;
class VSlider;
class VToggle;

// The frame tool's panel: how the recording sits in the output frame. What lies behind it, its
// padding and corners, its shadow and device frame, a look of its own for one clip, and the crop.
// It holds nothing of its own: every control shows the look of the project and each change is
// one "Change look" step (a slider's drag, a colour's picking, the crop's margins join one).
// While the screen fills the frame edge to edge, a notice leads the panel and the background,
// corner, shadow and frame cards are dimmed.
class FramePanel final : public QWidget {
    Q_OBJECT
public:
    explicit FramePanel(EditorModel& model,
                        FrameBackgroundCard::ImageChooser chooseImage = FrameBackgroundCard::askForImage,
                        QWidget* parent = nullptr);

    VCard* edgeNotice() const { return edgeNotice_; }
    VButton* onBackground() const { return onBackground_; }
    FrameBackgroundCard* background() const { return background_; }
    VSlider* padding() const { return padding_; }
    VSlider* cornerRadius() const { return cornerRadius_; }
    VChipGrid* shadows() const { return shadows_; }
    VSlider* strength() const { return strength_; }
    VChipGrid* deviceFrames() const { return deviceFrames_; }
    ClipLookCard* clipLook() const { return clipLook_; }
    VToggle* cropOnVideo() const { return cropOnVideo_; }
    CropEditor* crop() const { return crop_; }
    // The cards dimmed while the screen fills the frame, top to bottom.
    QList<QWidget*> framingCards() const { return framingCards_; }

private:
    enum class Steps { each, merged };
    void editLook(const std::function<void(Look&)>& change, Steps steps = Steps::each);
    void refresh();

    EditorModel& model_;
    VCard* edgeNotice_;
    VButton* onBackground_;
    FrameBackgroundCard* background_;
    VSlider* padding_;
    VSlider* cornerRadius_;
    VChipGrid* shadows_;
    VSlider* strength_;
    VChipGrid* deviceFrames_;
    ClipLookCard* clipLook_;
    VToggle* cropOnVideo_;
    CropEditor* crop_;
    QList<QWidget*> framingCards_;
};

} // namespace vistrel
