#pragma once

// The Studio's own small icon set, named like the symbols the views ask for
// ("exclamationmark.triangle.fill", "lock.fill", …). Every symbol is one filled vector path in a
// unit square, so it stays crisp at any size and takes any palette colour.

#include <QColor>
#include <QPainterPath>
#include <QString>
#include <QWidget>

#include "Vistrel/design/theme/VColor.h"

class QPainter;

namespace vistrel {

namespace StudioSymbol {

// The symbol's outline in the unit square (0…1 both ways), filled with the winding rule; an empty
// path for a name the set does not have.
QPainterPath path(const QString& name);
bool exists(const QString& name);
// Draws the symbol filling `box` (kept square and centred) in `color`.
void paint(QPainter& painter, const QRectF& box, const QString& name, const QColor& color);

} // namespace StudioSymbol

// A symbol image: `size` points square in a palette colour of the widget's theme. Icons are
// decoration, so it is hidden from assistive technologies.
class StudioSymbolView : public QWidget {
    Q_OBJECT
public:
    StudioSymbolView(const QString& name, double size, const VColor& color, QWidget* parent = nullptr);

    const QString& name() const { return m_name; }
    void setName(const QString& name);
    void setColor(const VColor& color);
    const VColor& color() const { return m_color; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    double m_size;
    VColor m_color;
};

} // namespace vistrel
