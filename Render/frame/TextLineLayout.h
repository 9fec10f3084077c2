#pragma once

// One line of text set with QTextLayout at the resolution of the bitmap it is drawn into
// (FontMap::prepareForText), so that shaping, offsets and drawing agree: caption and card text
// draw their lines here, with an optional stretch of the line in another colour.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

#include <optional>

class QPaintDevice;
class QPainter;

namespace vistrel {

struct TextLineLayout {
    // A stretch of the line drawn in its own colour, in UTF-16 positions.
    struct Span {
        qsizetype start = 0;
        qsizetype length = 0;
        QColor color;
    };

    // The x offset of `position` (UTF-16 index) from the line's start.
    static double offset(const QString& line, const QFont& font, QPaintDevice* device, qsizetype position);

    // Draws `line` with its baseline starting at `baselineStart` (painter coordinates).
    static void draw(QPainter& painter, const QString& line, const QFont& font, QPointF baselineStart,
                     const QColor& color, const std::optional<Span>& span = std::nullopt);
};

} // namespace vistrel
