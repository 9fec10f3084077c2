#pragma once

// Lets a preview tile fade to grey in the black-and-white theme until it matters: the tile is
// drawn in colour while it is the active choice, highlighted by its container, focused or under
// the pointer, and in greyscale (with a touch more contrast) otherwise. Other themes never grey.
// Install it on the tile; it follows the tile's hover and focus itself.

#include <QGraphicsEffect>
#include <QPointer>

namespace vistrel {

class VThemedPreview : public QGraphicsEffect {
    Q_OBJECT
public:
    // Installs the effect on `tile` (which owns it).
    static VThemedPreview* install(QWidget* tile);

    void setActive(bool active);
    void setHighlighted(bool highlighted);
    bool isGrey() const;

protected:
    void draw(QPainter* painter) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit VThemedPreview(QWidget* tile);

    QPointer<QWidget> m_tile;
    bool m_active = false;
    bool m_highlighted = false;
    bool m_hover = false;
};

// Greyscale with contrast, as the mono previews draw it.
QImage greyscale(const QImage& image, double contrast);

} // namespace vistrel
