#pragma once

// The texts a window draws, caught where its painting reaches the paint engine, so the texts of
// controls that paint themselves count as well as those of labels and buttons. Each text comes
// with the widget that drew it and whether it runs past that widget's edges (cut off rather than
// shortened with an ellipsis). Pictures are not read: texts inside them are not seen.

#include <QRectF>
#include <QString>

#include <vector>

class QWidget;

namespace vistrel::testing {

struct DrawnText {
    QString text;
    // The class and object name of the widget that drew it, and its path from the window.
    QString widget;
    // Where the text was drawn and the widget's rectangle, both in the window's coordinates.
    QRectF rect;
    QRectF widgetRect;
    // The size of its type in the window's pixels.
    double pixelSize = 0;
    // Drawn by a scroll area's viewport, where rows scrolled partly out of view are cut by design.
    bool inScrolledView = false;
    // Whether the text runs past its widget's sides, or mostly past its top or bottom.
    bool cutOff() const;
};

// Paints `window` (shown and laid out) and answers every text it drew, in drawing order.
std::vector<DrawnText> drawnTexts(QWidget* window);

} // namespace vistrel::testing
