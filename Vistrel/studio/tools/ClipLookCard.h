#pragma once

#include "VistrelCore/look/LookSegment.h"
#include "VistrelCore/project/TimeRange.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace vistrel {

class EditorModel;
class VChipGrid;
class VLabel;
class VSlider;
class VToggle;
class WallpaperPicker;

// The cut panel's card that gives the clip under the playhead a look of its own (wallpaper,
// padding, device frame, camera shape), and lists every clip look with a jump and a remove
// button. Each choice is one undo step; padding moves in quick succession join one.
class ClipLookCard final : public QWidget {
    Q_OBJECT
public:
    explicit ClipLookCard(EditorModel& model, QWidget* parent = nullptr);

    VLabel* hint() const { return hint_; }
    VToggle* toggle() const { return toggle_; }
    WallpaperPicker* wallpaper() const { return wallpaper_; }
    VSlider* padding() const { return padding_; }
    VChipGrid* frame() const { return frame_; }
    VChipGrid* camera() const { return camera_; }
    QWidget* rows() const { return rows_; }

private:
    enum class Merge { separate, coalescing };

    void refresh();
    // Sets one override on the current clip's segment (a new one over the clip when it has none).
    void write(const std::function<void(LookSegment&)>& set, Merge merge = Merge::separate);
    void remove(const QUuid& id);

    EditorModel& model_;
    std::optional<TimeRange> clip_;
    VLabel* hint_;
    QWidget* controls_;
    VToggle* toggle_;
    QWidget* overrides_;
    WallpaperPicker* wallpaper_;
    VSlider* padding_;
    VChipGrid* frame_;
    VChipGrid* camera_;
    QWidget* rows_;
    QVBoxLayout* rowList_;
};

} // namespace vistrel
