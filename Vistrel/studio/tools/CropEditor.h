#pragma once

#include "VistrelCore/look/CropEdges.h"
#include "VistrelCore/project/NRect.h"

#include <QWidget>

namespace vistrel {

class VButton;
class VSlider;

// The crop by its four margins: Left and Right, Top and Bottom sliders (0 to 45 % each) and,
// while the crop is not the whole picture, "Reset crop". It shows a crop given from outside and
// sends each margin move as the whole new crop, moved by the same edge rules as the crop handles
// on the video (CropEdges), so the crop never gets narrower or shorter than a tenth.
class CropEditor final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kMaxMargin = 0.45;

    explicit CropEditor(QWidget* parent = nullptr);

    const NRect& crop() const { return crop_; }
    // Shows a crop set elsewhere; emits nothing.
    void setCrop(const NRect& crop);

    VSlider* slider(CropEdges::Edge edge) const;
    VButton* reset() const { return reset_; }

signals:
    // A margin moved by the user: the crop it gives.
    void cropEdited(const NRect& crop);
    // "Reset crop" pressed.
    void resetRequested();

private:
    NRect crop_ = NRect::unit;
    VSlider* sliders_[4];
    VButton* reset_;
};

} // namespace vistrel
