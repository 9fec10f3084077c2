#pragma once

// A preview tile (a thumbnail, a theme miniature) that fades to grey in the black-and-white
// theme until it matters: it is drawn in colour while it is the active choice, highlighted by
// its card, focused or under the pointer, and in greyscale with a touch more contrast
// otherwise. Other themes never grey it. The tile's picture comes from a paint function.

#include <QWidget>

#include <functional>

namespace vistrel {

class VThemedPreview : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, const QRectF&, const QWidget*)>;

    explicit VThemedPreview(Painter paint, QWidget* parent = nullptr);

    void setActive(bool active);
    // Set by the card around the tile while the card is hovered, focused or selected.
    void setHighlighted(bool highlighted);
    bool isGrey() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Painter paint_;
    bool active_ = false;
    bool highlighted_ = false;
    bool hover_ = false;
};

// Greyscale (Rec. 709 luma) with contrast about mid-grey, as the mono previews are drawn.
QImage greyscale(const QImage& image, double contrast);

} // namespace vistrel
