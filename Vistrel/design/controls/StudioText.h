#pragma once

// A line of Studio text: the interface font at a size and weight, in a palette colour of the
// widget's theme. It either wraps onto as many lines as it needs (keeping its full height) or
// stays on one line and ends in an ellipsis when it is too narrow.

#include "Vistrel/design/theme/VColor.h"

#include <QLabel>

namespace vistrel {

class StudioText : public QLabel {
    Q_OBJECT
public:
    enum class Overflow { wrap, truncateTail };

    StudioText(const QString& text, double size, QFont::Weight weight, const VColor& color,
               Overflow overflow = Overflow::wrap, QWidget* parent = nullptr);

    void setColor(const VColor& color);
    // The monospaced face instead of the interface face (values whose digits should line up).
    void setMonospaced(bool monospaced);
    const VColor& color() const { return m_color; }
    // Extra space between wrapped lines, in points.
    void setLineSpacing(double points);
    // Shrinks the font down to `factor` of its size before truncating (one-line text only).
    void setMinimumScaleFactor(double factor);
    // The text as drawn at the current width (elided when truncating).
    QString shownText() const;
    // The font size used at the current width (below the nominal size while shrinking).
    double shownSize() const;

    // The largest size in half-point steps, from `size` down to `size` × `minimumScale`, at which
    // `text` fits in `width`; the smallest allowed size when none fits.
    static double fittedSize(const QString& text, double size, QFont::Weight weight, double minimumScale,
                             double width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont fontAt(double size) const;

    double m_size;
    QFont::Weight m_weight;
    bool m_monospaced = false;
    VColor m_color;
    Overflow m_overflow;
    double m_lineSpacing = 0;
    double m_minimumScale = 1;
};

} // namespace vistrel
