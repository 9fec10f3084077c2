#pragma once

#include <QWidget>

namespace vistrel {

class EditorModel;

// The timeline's area, until the timeline arrives: a ruler over the output duration, the empty
// lane bands and the playhead.
class StudioTimelineArea final : public QWidget {
    Q_OBJECT
public:
    explicit StudioTimelineArea(EditorModel& model, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EditorModel& model_;
};

} // namespace vistrel
