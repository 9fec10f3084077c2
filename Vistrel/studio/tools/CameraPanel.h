#pragma once

#include "VistrelCore/look/Look.h"

#include <QWidget>

#include <functional>

namespace vistrel {

class AnchorGrid;
class VColorWell;
class EditorModel;
class StudioState;
class VButton;
class VCard;
class VChipGrid;
class VLabel;
class VSlider;
class VToggle;

// The camera tool's panel: whether the camera bubble shows, its shape, place, size, padding and
// roundness, what is behind the person, mirroring and the border. A recording without a camera
// shows a hint alone. Each change is one "Change look" step; a slider's drag or a colour pick
// merges into one.
class CameraPanel final : public QWidget {
    Q_OBJECT
public:
    CameraPanel(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

    // The roundness the slider shows: the split screen's rounding, else the bubble's.
    static double shownRoundness(const CameraStyle& camera);

    VToggle* showCamera() const { return show_; }
    VLabel* noCameraHint() const { return noCameraHint_; }
    VLabel* layoutText() const { return layoutText_; }
    VButton* changeLayout() const { return changeLayout_; }
    VCard* shapeCard() const { return shapeCard_; }
    VCard* backgroundCard() const { return backgroundCard_; }
    VChipGrid* shapes() const { return shapes_; }
    AnchorGrid* position() const { return position_; }
    QWidget* customPosition() const { return customRow_; }
    VButton* snap() const { return snap_; }
    VSlider* size() const { return size_; }
    VSlider* padding() const { return padding_; }
    VSlider* roundness() const { return roundness_; }
    VChipGrid* effects() const { return effects_; }
    VColorWell* backgroundColour() const { return backgroundColour_; }
    VLabel* effectsHint() const { return effectsHint_; }
    VLabel* faceHint() const { return faceHint_; }
    VToggle* mirror() const { return mirror_; }
    VSlider* border() const { return border_; }

private:
    QWidget* makeShapeContent();
    QWidget* makeBackgroundContent();
    void refresh();
    enum class Steps { each, mergedDrag };
    void editCamera(const std::function<void(CameraStyle&)>& change, Steps steps = Steps::each);

    EditorModel& model_;
    VToggle* show_;
    VCard* noCameraCard_;
    VLabel* noCameraHint_;
    VCard* layoutCard_;
    VLabel* layoutText_;
    VButton* changeLayout_;
    VCard* shapeCard_;
    QWidget* bubbleControls_;
    VChipGrid* shapes_;
    AnchorGrid* position_;
    QWidget* customRow_;
    VButton* snap_;
    VSlider* size_;
    VSlider* padding_;
    VSlider* roundness_;
    VCard* backgroundCard_;
    VChipGrid* effects_;
    QWidget* colourRow_;
    VColorWell* backgroundColour_;
    VLabel* effectsHint_;
    VLabel* faceHint_;
    VToggle* mirror_;
    VSlider* border_;
};

} // namespace vistrel
