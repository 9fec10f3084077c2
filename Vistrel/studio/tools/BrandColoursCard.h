#pragma once

#include "VistrelCore/look/BrandKit.h"

#include <QWidget>

#include <functional>
#include <vector>

class QHBoxLayout;

namespace vistrel {

class VColorWell;
class EditorModel;
class VButton;

// The brand panel's "Brand colours" card: a swatch per brand colour (the first is the primary),
// an add button while there are fewer than four, and a button that gives the caption highlight
// the primary colour. A swatch's context menu removes its colour.
class BrandColoursCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::size_t kMaxAdded = 4;

    explicit BrandColoursCard(EditorModel& model, QWidget* parent = nullptr);

    // "#6C3BFF" for the first colour, "#FFC24B" for every later one.
    static RGBAColor addedColour(std::size_t existing);

    const std::vector<VColorWell*>& swatches() const { return swatches_; }
    VButton* add() const { return add_; }
    VButton* useForCaptions() const { return useForCaptions_; }

private:
    void refresh();
    void showSwatches(const std::vector<RGBAColor>& colours);
    void removeColour(std::size_t index);
    void editBrand(const std::function<void(BrandKit&)>& change, bool mergedDrag = false);

    EditorModel& model_;
    QHBoxLayout* row_;
    std::vector<VColorWell*> swatches_;
    VButton* add_;
    VButton* useForCaptions_;
};

} // namespace vistrel
