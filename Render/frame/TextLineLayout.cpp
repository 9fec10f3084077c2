#include "Render/frame/TextLineLayout.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace vistrel {
namespace {

// Lays `layout` out as a single unwrapped line.
QTextLine singleLine(QTextLayout& layout) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

} // namespace

double TextLineLayout::offset(const QString& line, const QFont& font, QPaintDevice* device,
                              qsizetype position) {
    QTextLayout layout(line, font, device);
    const QTextLine textLine = singleLine(layout);
    if (!textLine.isValid()) return 0;
    return textLine.cursorToX(int(std::clamp<qsizetype>(position, 0, line.size())));
}

void TextLineLayout::draw(QPainter& painter, const QString& line, const QFont& font, QPointF baselineStart,
                          const QColor& color, const std::optional<Span>& span) {
    QTextLayout layout(line, font, painter.device());
    QTextLayout::FormatRange whole;
    whole.start = 0;
    whole.length = int(line.size());
    whole.format.setForeground(color);
    QList<QTextLayout::FormatRange> formats{whole};
    if (span && span->length > 0) {
        QTextLayout::FormatRange marked;
        marked.start = int(span->start);
        marked.length = int(span->length);
        marked.format.setForeground(span->color);
        formats << marked;
    }
    layout.setFormats(formats);
    const QTextLine textLine = singleLine(layout);
    if (!textLine.isValid()) return;
    layout.draw(&painter, QPointF(baselineStart.x(), baselineStart.y() - textLine.ascent()));
}

} // namespace vistrel
