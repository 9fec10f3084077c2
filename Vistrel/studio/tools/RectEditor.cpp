#include "Vistrel/studio/tools/RectEditor.h"

#include "Vistrel/design/controls/VSlider.h"

#include <QGridLayout>

namespace vistrel {

RectEditor::RectEditor(const std::array<QString, 4>& labels, SizeRange sizeRange, QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    for (std::size_t i = 0; i < sliders_.size(); ++i) {
        const bool side = i >= 2;
        sliders_[i] = new VSlider(labels[i], 0, side ? sizeRange.minimum : 0, side ? sizeRange.maximum : 1,
                                  VSlider::percent, this);
        grid->addWidget(sliders_[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
        // The rectangle as last shown, so a side held at the slider's end is written back as it is.
        connect(sliders_[i], &VSlider::valueEdited, this, [this, i](double value) {
            NRect changed = rect_;
            (i == 0 ? changed.x : i == 1 ? changed.y : i == 2 ? changed.width : changed.height) = value;
            rect_ = changed;
            emit edited(changed);
        });
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
}

void RectEditor::setRect(const NRect& rect) {
    rect_ = rect;
    const std::array<double, 4> values{rect.x, rect.y, rect.width, rect.height};
    for (std::size_t i = 0; i < sliders_.size(); ++i) sliders_[i]->setValue(values[i]);
}

} // namespace vistrel
