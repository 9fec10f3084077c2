#pragma once

#include "VistrelCore/look/TextPosition.h"
#include "VistrelCore/project/Annotation.h"
#include "VistrelCore/project/NPoint.h"

#include <QUuid>
#include <QWidget>

#include <optional>

namespace vistrel {

class EditorModel;
class VChipGrid;
class VSlider;

// Places the selected text label: three sizes, the seven named positions of the frame, and X and
// Y sliders relative to the crop for moving it freely. It keeps nothing of its own: the label and
// the position it occupies are read from the project after every change.
class LabelPlacementEditor final : public QWidget {
    Q_OBJECT
public:
    LabelPlacementEditor(EditorModel& model, const QUuid& label, QWidget* parent = nullptr);

    VChipGrid* sizes() const { return sizes_; }
    VChipGrid* positions() const { return positions_; }
    VSlider* x() const { return x_; }
    VSlider* y() const { return y_; }
    // The named position shown selected; none when the label is elsewhere.
    const std::optional<TextPosition>& shownPosition() const { return position_; }

private:
    void refresh();

    EditorModel& model_;
    QUuid id_;
    std::optional<Annotation> label_;
    std::optional<TextPosition> position_;
    NPoint at_;
    VChipGrid* sizes_;
    VChipGrid* positions_;
    VSlider* x_;
    VSlider* y_;
};

} // namespace vistrel
