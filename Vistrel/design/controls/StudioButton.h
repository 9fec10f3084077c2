#pragma once

// The button of the Studio panels: a 12.5-point medium label on a rounded face, filled with the
// accent when prominent, or a card that lightens under the pointer. Keyboard focus draws a gold
// ring 2 points outside the face; the widget keeps room for it at all times, so focus never
// changes its size. Disabled buttons are drawn at 45 % opacity, pressed ones at 80 %. Only the
// rounded face takes clicks.

#include <QAbstractButton>

namespace vistrel {

class StudioButton : public QAbstractButton {
    Q_OBJECT
public:
    // Room on every side for the focus ring.
    static constexpr int kRingRoom = 2;
    static constexpr double kRadius = 9;

    StudioButton(const QString& text, bool prominent = false, bool fullWidth = false,
                 QWidget* parent = nullptr);

    bool isProminent() const { return m_prominent; }
    void setProminent(bool prominent);
    bool isFullWidth() const { return m_fullWidth; }
    void setFullWidth(bool fullWidth);
    bool isHovered() const { return m_hover; }
    // The face, inside the ring's room.
    QRectF faceRect() const;
    // The opacity the whole button is drawn at now.
    double drawnOpacity() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;

    bool m_prominent;
    bool m_fullWidth;
    bool m_hover = false;
};

} // namespace vistrel
