#pragma once

#include "VistrelCore/look/Look.h"

#include <QWidget>

#include <functional>

#include <vector>

class QVBoxLayout;

namespace vistrel {

class CursorThemeChip;
class EditorModel;
class VCard;
class VChipGrid;
class VLabel;
class VSlider;
class VToggle;

// The cursor tool's panel: whether the pointer shows, its theme and size, the effect and sound at
// each click, and how it moves (smoothing, blur, hiding). Each change is one "Change look" step
// ("Click sounds" for the sound); sliders merge one drag into one step.
class CursorPanel final : public QWidget {
    Q_OBJECT
public:
    explicit CursorPanel(EditorModel& model, QWidget* parent = nullptr);

    // The click effects offered: Highlight only while it is the look's effect, None last.
    static std::vector<CursorStyle::ClickEffect> clickEffects(CursorStyle::ClickEffect current);

    VToggle* showCursor() const { return show_; }
    const std::vector<CursorThemeChip*>& themes() const { return themes_; }
    VLabel* themeHint() const { return themeHint_; }
    VSlider* size() const { return size_; }
    VChipGrid* effects() const { return effects_; }
    VLabel* sparkHint() const { return sparkHint_; }
    VToggle* clickSound() const { return clickSound_; }
    VChipGrid* responses() const { return responses_; }
    VSlider* smoothing() const { return smoothing_; }
    VToggle* pointerBlur() const { return pointerBlur_; }
    VToggle* zoomBlur() const { return zoomBlur_; }
    VToggle* hideWhenStill() const { return hideWhenStill_; }
    VToggle* hidePointer() const { return hidePointer_; }

private:
    void refresh();
    void showEffects(CursorStyle::ClickEffect current);
    // A slider's drag merges into one step; every other control makes one step per change.
    enum class Steps { each, mergedDrag };
    void editLook(const std::function<void(Look&)>& change, Steps steps = Steps::each);

    EditorModel& model_;
    VToggle* show_;
    std::vector<CursorThemeChip*> themes_;
    VLabel* themeHint_;
    VSlider* size_;
    QVBoxLayout* effectsPlace_;
    VChipGrid* effects_ = nullptr;
    bool offersHighlight_ = false;
    VLabel* sparkHint_;
    VToggle* clickSound_;
    VChipGrid* responses_;
    VSlider* smoothing_;
    VToggle* pointerBlur_;
    VToggle* zoomBlur_;
    VToggle* hideWhenStill_;
    VToggle* hidePointer_;
};

} // namespace vistrel
