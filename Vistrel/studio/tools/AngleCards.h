#pragma once

#include "Vistrel/editor/editing/AngleEditing.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace vistrel {

class AnglePad;
class AnglePill;
class EditorModel;
class VChipGrid;
class VLabel;
class VSlider;
class VToggle;

// The zoom panel's camera-angle section: a header naming the target, the angle card (pad, depth,
// motion, lean into the click), the "Apply to" card (this zoom, all zooms, the whole video; vary
// between zooms) and Nilo's hint. The target follows the selection until the user picks one;
// every change is one named undo step.
class AngleCards final : public QWidget {
    Q_OBJECT
public:
    using Target = AngleEditing::Target;

    explicit AngleCards(EditorModel& model, QWidget* parent = nullptr);

    // The chosen target, else the model's default; never "this zoom" without a selected zoom.
    Target effectiveTarget() const;
    // "Zoom · 0:03 – 0:07 · 2.0×" for a selected zoom, else the target's title.
    QString headerText() const;
    // Whether depth, motion and lean are disabled for the shown angle.
    bool detailsDisabled() const;

private:
    enum class Merge { separate, withRecent };
    void commit(const std::function<void(ZoomAngle&)>& change, const std::optional<QString>& name, Merge merge);
    void chooseTarget(Target target);
    void refresh();

    EditorModel& model_;
    std::optional<Target> chosen_;
    VLabel* header_;
    AnglePill* pill_;
    AnglePad* pad_;
    VLabel* positionTitle_;
    VLabel* positionSummary_;
    VSlider* depth_;
    VChipGrid* motion_;
    QWidget* leanRow_;
    VToggle* lean_;
    VChipGrid* targets_;
    VLabel* targetHint_;
    VToggle* vary_;
};

} // namespace vistrel
