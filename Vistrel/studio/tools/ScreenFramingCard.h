#pragma once

#include <QWidget>

namespace vistrel {

class EditorModel;
class VChipGrid;
class VLabel;

// The "Screen" card: whether the screen sits on the frame's background with padding, corners and
// a shadow, or fills the frame edge to edge. Each choice is one "Change look" step; the hint
// under the chips says what the current choice does.
class ScreenFramingCard final : public QWidget {
    Q_OBJECT
public:
    explicit ScreenFramingCard(EditorModel& model, QWidget* parent = nullptr);

    VChipGrid* chips() const { return chips_; }
    VLabel* hint() const { return hint_; }

private:
    void refresh();

    EditorModel& model_;
    VChipGrid* chips_;
    VLabel* hint_;
};

} // namespace vistrel
