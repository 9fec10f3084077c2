#pragma once

#include "VistrelCore/project/RGBAColor.h"

#include <QAbstractButton>

namespace vistrel {

// A colour swatch of a tool panel: a rounded square of the colour (over a checkerboard when it is
// see-through) that opens the colour dialog, with opacity, when clicked. The dialog's colour is
// reported as it changes, so the video follows the pick; cancelling reports the first colour
// again. The title is the accessible name.
class ColourWell final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSide = 26;

    ColourWell(const QString& title, const RGBAColor& colour, QWidget* parent = nullptr);

    const RGBAColor& colour() const { return colour_; }
    // Shows a colour changed elsewhere; emits nothing.
    void setColour(const RGBAColor& colour);

    QSize sizeHint() const override { return {kSide, kSide}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void colourPicked(const RGBAColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void pick();

    RGBAColor colour_;
};

} // namespace vistrel
