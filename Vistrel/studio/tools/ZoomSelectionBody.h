#pragma once

#include "VistrelCore/project/ZoomSegment.h"

#include <QUuid>
#include <QWidget>

#include <functional>

namespace vistrel {

class EditorModel;
class VChipGrid;
class VSlider;

// The inspector's settings of a selected zoom: its depth, whether it follows the cursor or holds
// a fixed point (and where), and its camera angle, shown only. Every change is an "Edit zoom" step
// that makes the zoom the user's own; the sliders' drags join theirs, the focus chips do not.
class ZoomSelectionBody final : public QWidget {
    Q_OBJECT
public:
    ZoomSelectionBody(EditorModel& model, const QUuid& zoom, QWidget* parent = nullptr);

    VSlider* depth() const { return depth_; }
    VChipGrid* focus() const { return focus_; }
    VSlider* focusX() const { return focusX_; }
    VSlider* focusY() const { return focusY_; }
    QWidget* angleRow() const { return angle_; }

private:
    enum class Steps { separate, joined };
    void edit(Steps steps, const std::function<void(ZoomSegment&)>& change);
    void refresh();

    EditorModel& model_;
    QUuid id_;
    VSlider* depth_;
    VChipGrid* focus_;
    VSlider* focusX_;
    VSlider* focusY_;
    QWidget* angle_;
};

} // namespace vistrel
