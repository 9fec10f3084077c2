#pragma once

#include <QUuid>
#include <QWidget>

#include <array>

namespace vistrel {

class EditorModel;
class PropTextField;
class VChipGrid;
class VSlider;

// The selected prop's settings in the side panel: its words, its three animations as chips, its
// turn and its place and size on the frame. It keeps nothing of its own and shows the project's
// values after every change; each control is one named undo step, a slider's drag one step.
class PropInspector final : public QWidget {
    Q_OBJECT
public:
    PropInspector(EditorModel& model, const QUuid& prop, QWidget* parent = nullptr);

    const QUuid& prop() const { return prop_; }
    PropTextField* textField() const { return text_; }
    VChipGrid* entrances() const { return enter_; }
    VChipGrid* emphases() const { return emphasis_; }
    VChipGrid* exits() const { return exit_; }
    VSlider* turn() const { return turn_; }
    // X, Y, Width and Height.
    const std::array<VSlider*, 4>& frame() const { return frame_; }

private:
    void refresh();

    EditorModel& model_;
    QUuid prop_;
    PropTextField* text_ = nullptr;
    VChipGrid* enter_;
    VChipGrid* emphasis_;
    VChipGrid* exit_;
    VSlider* turn_;
    std::array<VSlider*, 4> frame_{};
};

} // namespace vistrel
