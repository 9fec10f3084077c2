#pragma once

#include <QUuid>
#include <QWidget>

namespace vistrel {

class EditorModel;
class VChipGrid;

// The inspector's settings of a selected layout change: the layout it switches to and the
// transition into it, each an "Edit layout" step; its time is edited on the timeline.
class LayoutSelectionBody final : public QWidget {
    Q_OBJECT
public:
    LayoutSelectionBody(EditorModel& model, const QUuid& layout, QWidget* parent = nullptr);

    VChipGrid* layouts() const { return layouts_; }
    VChipGrid* transitions() const { return transitions_; }

private:
    void refresh();

    EditorModel& model_;
    QUuid id_;
    VChipGrid* layouts_;
    VChipGrid* transitions_;
};

} // namespace vistrel
