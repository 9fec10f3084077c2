#pragma once

#include <QWidget>

namespace vistrel {

class EditorModel;
class EditorTimelineView;
class StudioState;

// The timeline's area of the Studio window: it holds the editor timeline.
class StudioTimelineArea final : public QWidget {
    Q_OBJECT
public:
    StudioTimelineArea(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

    EditorTimelineView* timeline() const { return timeline_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    EditorTimelineView* timeline_;
};

} // namespace vistrel
