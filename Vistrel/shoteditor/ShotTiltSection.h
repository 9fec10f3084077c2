#pragma once

#include <QWidget>

class QAbstractButton;

namespace vistrel {

class AnglePad;
class ShotEditorModel;
class VSlider;
class VToggle;

// The tilt of the Look tab: nine viewing positions, the depth and turn, and a floor reflection.
// The tilt is part of the look, so every render, copy and export shows it; a tilt that does
// nothing is not stored.
class ShotMatchCard;

class ShotTiltSection final : public QWidget {
    Q_OBJECT
public:
    explicit ShotTiltSection(ShotEditorModel& model, QWidget* parent = nullptr);

    AnglePad* presets() const { return presets_; }
    VSlider* depth() const { return depth_; }
    VSlider* turn() const { return turn_; }
    VToggle* reflection() const { return reflection_; }
    // "Match video angle", for a shot taken from a recording.
    ShotMatchCard* matchVideo() const { return match_; }

private:
    void refresh();

    ShotEditorModel& model_;
    AnglePad* presets_ = nullptr;
    VSlider* depth_ = nullptr;
    VSlider* turn_ = nullptr;
    VToggle* reflection_ = nullptr;
    ShotMatchCard* match_ = nullptr;
};

} // namespace vistrel
