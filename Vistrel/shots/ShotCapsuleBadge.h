#pragma once

// A capsule-shaped word in one colour on a faint wash of it (SHOT, COPIED, PRIVATE?): painted
// where only the eye needs it, or as a widget where a screen reader and a tooltip need it too.

#include "Vistrel/design/theme/VColor.h"

#include <QWidget>

namespace vistrel {

class ShotCapsuleBadge : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 18;

    ShotCapsuleBadge(const QString& text, VColor color, QWidget* parent = nullptr);

    // Draws the badge with its top left at `origin` in the painter's widget; answers its width.
    static double paint(QPainter& painter, QPointF origin, const QString& text, const QColor& color);
    static double widthOf(const QString& text);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    VColor color_;
};

} // namespace vistrel
