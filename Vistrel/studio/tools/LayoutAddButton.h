#pragma once

#include "VistrelCore/project/LayoutSegment.h"

#include <QAbstractButton>

namespace vistrel {

class LayoutGlyph;
class VLabel;

// One of the layout panel's "from the playhead" buttons: the layout's glyph over its title,
// which shrinks to 70 % before it is cut short.
class LayoutAddButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit LayoutAddButton(LayoutSegment::Layout layout, QWidget* parent = nullptr);

    LayoutSegment::Layout layout() const { return layout_; }
    LayoutGlyph* glyph() const { return glyph_; }
    double titleSize() const { return titleSize_; }
    // Draws the glyph with the camera first or last, upright or lying.
    void setArrangement(bool cameraFirst, bool vertical);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LayoutSegment::Layout layout_;
    LayoutGlyph* glyph_;
    static constexpr double kTitleSize = 10;
    double titleSize_ = kTitleSize;
    VLabel* title_;
};

} // namespace vistrel
