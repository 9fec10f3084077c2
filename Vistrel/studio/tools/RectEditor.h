#pragma once

#include "VistrelCore/project/NRect.h"

#include <QString>
#include <QWidget>

#include <array>

namespace vistrel {

class VSlider;

// Four sliders for a rectangle in fractions of the picture: its left and top from 0 to 1, its
// width and height over the range given (an arrow's head offset may run negative). It shows the
// rectangle it is given and reports each move of a slider as the whole rectangle with that one
// side changed; its owner decides what the change means and how it is undone.
class RectEditor final : public QWidget {
    Q_OBJECT
public:
    struct SizeRange {
        double minimum;
        double maximum;
    };

    // `labels` name the x, y, width and height sliders, shown as given.
    RectEditor(const std::array<QString, 4>& labels, SizeRange sizeRange, QWidget* parent = nullptr);

    // Shows a rectangle changed elsewhere; emits nothing.
    void setRect(const NRect& rect);
    const NRect& rect() const { return rect_; }
    // X, Y, width and height.
    const std::array<VSlider*, 4>& sliders() const { return sliders_; }

signals:
    void edited(const NRect& rect);

private:
    NRect rect_;
    std::array<VSlider*, 4> sliders_{};
};

} // namespace vistrel
