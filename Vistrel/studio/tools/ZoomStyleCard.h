#pragma once

#include <QWidget>

namespace vistrel {

class EditorModel;
class VChipGrid;
class VLabel;
class VSlider;
class VToggle;

// The zoom panel's "Zoom style" card: the depth preset of the automatic zooms, how the camera
// follows the cursor, zooming on typing, zoom blur and the hold after a click.
class ZoomStyleCard final : public QWidget {
    Q_OBJECT
public:
    explicit ZoomStyleCard(EditorModel& model, QWidget* parent = nullptr);

    // "Custom depth: 2.0×. …" without a matching style, else the styles' summary.
    static QString hintText(double scale, bool styled);

    VChipGrid* styles() const { return styles_; }
    VSlider* hold() const { return hold_; }
    VToggle* typing() const { return typing_; }
    VToggle* blur() const { return blur_; }

private:
    void refresh();

    EditorModel& model_;
    VChipGrid* styles_;
    VLabel* hint_;
    VChipGrid* follow_;
    VToggle* typing_;
    VToggle* blur_;
    VSlider* hold_;
};

} // namespace vistrel
