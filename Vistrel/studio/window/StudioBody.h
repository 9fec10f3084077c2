#pragma once

#include <QWidget>

namespace vistrel {

class EditorModel;
class PropQuickBar;
class StatusOverlay;
class StudioPanelArea;
class StudioStageArea;
class StudioState;
class StudioTimelineArea;
class TimelineDivider;

// The editor's working area under the bars: the stage with the quick-add bar under it and the
// side panel side by side, the divider, and the timeline at the height the divider chose (kept in
// the app's settings for every window), with the status overlay floating over the stage just
// above the quick-add bar.
class StudioBody final : public QWidget {
    Q_OBJECT
public:
    static inline const QString timelineHeightKey = QStringLiteral("editor.timelineHeight");

    StudioBody(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

    StudioStageArea* stage() const { return stage_; }
    PropQuickBar* quickAdd() const { return quickAdd_; }
    StudioTimelineArea* timeline() const { return timeline_; }
    StudioPanelArea* panel() const { return panel_; }
    StatusOverlay* statusOverlay() const { return status_; }
    TimelineDivider* divider() const { return divider_; }
    // The height stored by the divider (0: fit the lanes) and the height shown now.
    double storedTimelineHeight() const;
    void setStoredTimelineHeight(double height);
    double displayedTimelineHeight() const;
    // The timeline's fitted height at the theme's density.
    double fittedTimelineHeight() const;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    StudioStageArea* stage_;
    PropQuickBar* quickAdd_;
    StudioPanelArea* panel_;
    TimelineDivider* divider_;
    StudioTimelineArea* timeline_;
    StatusOverlay* status_;
};

} // namespace vistrel
