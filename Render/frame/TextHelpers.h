#pragma once

// Text measuring and wrapping shared by every drawer of text (pills, captions, cards, props,
// guides), and the painter of the default arrow pointer. Widths are typographic advances in
// pixels at FontMap::kTextDpi. Pure functions, safe on any thread once a QGuiApplication exists.

#include "VistrelCore/project/RGBAColor.h"

#include <QFont>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPainter;

namespace vistrel {

// The display face at `size` points with a weight trait -1...1 (0 regular, 0.4 bold).
QFont displayFont(double size, double weightTrait);

// One line of text in one font and colour, measured.
struct TextLine {
    QString text;
    QFont font;
    RGBAColor color;
    double width = 0;   // advance of the whole line
    double ascent = 0;  // above the baseline
    double descent = 0; // below the baseline

    // Draws the line with its baseline starting at `baselineOrigin` (image coordinates).
    void draw(QPainter& painter, QPointF baselineOrigin) const;
};

TextLine textLine(const QString& text, const QFont& font, const RGBAColor& color);

// Greedy wrapping at spaces; line breaks count as spaces, words wider than the width are cut at
// character boundaries. A width that is not finite keeps the whole text on one line.
QStringList wrappedLines(const QString& text, const QFont& font, double maxWidth);

// `word` cut into pieces no wider than the width, never inside a user-visible character; the
// word alone when it fits or the width is 1 or less.
QStringList breakLongWord(const QString& word, const QFont& font, double maxWidth);

// The whole-pixel size of a text pill: 0.8 of the font size at either side, 0.45 above and
// below, lines 1.28 apart.
QSize pillSize(const QString& text, double fontSize, double weightTrait, double maxWidth);

// Paints the default arrow pointer, 17 by 26 design units from the top left of the painter's
// current coordinates, `scale` pixels per unit.
void drawArrowPointer(QPainter& painter, double scale);

inline double shortSide(QSizeF size) {
    return std::min(size.width(), size.height());
}

} // namespace vistrel
