#pragma once

// A small capsule that shows a colour on a rainbow rim: the button that opens a colour window.
// Its owner opens the window and shows the colour it keeps; the well only draws it.

#include "VistrelCore/project/RGBAColor.h"

#include <QAbstractButton>

namespace vistrel {

class VColorWell : public QAbstractButton {
    Q_OBJECT
public:
    // Named `name` for assistive technologies and in its tooltip.
    VColorWell(const QString& name, QWidget* parent = nullptr);

    const RGBAColor& color() const { return color_; }
    void setColor(const RGBAColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RGBAColor color_ = RGBAColor::white;
};

} // namespace vistrel
