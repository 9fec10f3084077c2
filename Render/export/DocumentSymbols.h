#pragma once

// Symbols of a document's text that its text face lacks (emoji), drawn in an outline face. The
// shared fallback for them is a colour face of bitmaps, which a PDF page neither shows nor maps
// back to text; an outline face's glyphs are drawn and copy as the characters they are.

#include "VistrelCore/project/RGBAColor.h"

#include <QByteArray>
#include <QFont>
#include <QPointF>
#include <QString>

#include <vector>

class QPainter;

namespace vistrel::DocumentSymbols {

// The outline face the symbols are drawn in.
inline constexpr char kSymbolFamily[] = "Symbola";

struct Run {
    QString text;
    bool symbol = false; // drawn with symbolFont
};

// `line` cut into runs at whole characters: a character whose first scalar is a symbol that the
// first face of `font` has no glyph for, and the symbol face has, is a symbol run.
std::vector<Run> runs(const QString& line, const QFont& font);

// The symbol face at the size of `font`.
QFont symbolFont(const QFont& font);

// The symbol face's glyphs in the order a document first drew them, each with the text it
// stands for: the PDF writer maps glyphs back to characters of the first plane only, and most
// emoji lie beyond it.
class DrawnSymbols {
public:
    // A character drawn as `glyphs`; the first stands for the whole of `text`.
    void add(const QList<quint32>& glyphs, const QString& text);
    // The text of each glyph of the document's subset of the symbol face, by its number there
    // (0 is the missing glyph); an empty text maps that glyph to nothing.
    const std::vector<QString>& texts() const { return texts_; }

private:
    std::vector<quint32> glyphs_{0};
    std::vector<QString> texts_{QString()};
};

// Draws `line` run by run from the start of its baseline, noting the symbols in `drawn`.
void drawLine(QPainter& painter, const QString& line, const QFont& font, const RGBAColor& colour, QPointF baseline,
              DrawnSymbols& drawn);

// `pdf` (as the PDF writer wrote it) with the text map of its symbol face made whole from
// `drawn`; unchanged when that map says otherwise than `drawn` about a glyph, so a document
// this cannot read is never made worse.
QByteArray withSymbolText(const QByteArray& pdf, const DrawnSymbols& drawn);

} // namespace vistrel::DocumentSymbols
