#include "Render/frame/TextHelpers.h"

#include "Render/frame/FontMap.h"
#include "Render/imageops/GaussianBlur.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>

#include <cmath>

namespace vistrel {
namespace {

bool isWordSeparator(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

QStringList words(const QString& text) {
    QStringList result;
    QString current;
    for (const QChar c : text) {
        if (isWordSeparator(c)) {
            if (!current.isEmpty()) result << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty()) result << current;
    return result;
}

double advance(const QString& text, const QFontMetricsF& metrics) {
    return metrics.horizontalAdvance(text);
}

QPainterPath polygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

} // namespace

QFont displayFont(double size, double weightTrait) {
    return FontMap::font(FontMap::Face::display, size, FontMap::weight(weightTrait));
}

TextLine textLine(const QString& text, const QFont& font, const RGBAColor& color) {
    const QFontMetricsF metrics = FontMap::metrics(font);
    return {text, font, color, advance(text, metrics), metrics.ascent(), metrics.descent()};
}

void TextLine::draw(QPainter& painter, QPointF baselineOrigin) const {
    painter.save();
    painter.setFont(font);
    painter.setPen(QColor::fromRgbF(float(color.r), float(color.g), float(color.b), float(color.a)));
    painter.drawText(baselineOrigin, text);
    painter.restore();
}

QStringList breakLongWord(const QString& word, const QFont& font, double maxWidth) {
    const QFontMetricsF metrics = FontMap::metrics(font);
    if (!(maxWidth > 1) || !(advance(word, metrics) > maxWidth)) return {word};

    QStringList pieces;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, word);
    qsizetype start = 0;
    while (start < word.size()) {
        // The most whole characters from `start` that fit; at least one.
        clusters.setPosition(start);
        qsizetype end = clusters.toNextBoundary();
        if (end < 0) end = word.size();
        for (qsizetype next = clusters.toNextBoundary(); next > 0; next = clusters.toNextBoundary()) {
            if (advance(word.mid(start, next - start), metrics) > maxWidth) break;
            end = next;
        }
        pieces << word.mid(start, end - start);
        start = end;
    }
    return pieces.isEmpty() ? QStringList{word} : pieces;
}

QStringList wrappedLines(const QString& text, const QFont& font, double maxWidth) {
    if (!std::isfinite(maxWidth)) return {text};
    const QFontMetricsF metrics = FontMap::metrics(font);
    QStringList lines;
    QString current;
    for (const QString& word : words(text)) {
        const QStringList pieces = breakLongWord(word, font, maxWidth);
        if (pieces.size() == 1) {
            const QString candidate = current.isEmpty() ? word : current + u' ' + word;
            if (advance(candidate, metrics) > maxWidth && !current.isEmpty()) {
                lines << current;
                current = word;
            } else {
                current = candidate;
            }
            continue;
        }
        if (!current.isEmpty()) lines << current;
        for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
            lines << pieces[i];
        current = pieces.last();
    }
    if (!current.isEmpty()) lines << current;
    return lines;
}

QSize pillSize(const QString& text, double fontSize, double weightTrait, double maxWidth) {
    const QFont font = displayFont(fontSize, weightTrait);
    const QFontMetricsF metrics = FontMap::metrics(font);
    const QStringList lines = wrappedLines(text, font, maxWidth - 1.6 * fontSize);
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, advance(line, metrics));
    const double width = std::ceil(widest + 1.6 * fontSize);
    const double height = std::ceil(1.28 * fontSize * double(lines.size()) + 0.9 * fontSize);
    const auto whole = [](double v) { return std::isfinite(v) ? int(std::clamp(v, 1.0, 1e9)) : 1; };
    return {whole(width), whole(height)};
}

void drawArrowPointer(QPainter& painter, double scale) {
    const QPainterPath outer =
        polygonPath({{2, 2}, {2, 22}, {7, 17.5}, {10.5, 25}, {13.5, 23.7}, {10.2, 16.5}, {16.5, 16.5}});
    const QPainterPath inner = polygonPath(
        {{3.6, 5.6}, {3.6, 18.3}, {7.4, 14.9}, {11, 22.6}, {12, 22.2}, {8.6, 14.9}, {13.4, 14.9}});

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    // The shadow: the outline's silhouette blurred in device pixels and lifted by one pixel.
    const QTransform device = painter.combinedTransform();
    constexpr double kShadowSigma = 1.25;
    const QRect bounds = device.mapRect(outer.boundingRect()).toAlignedRect().adjusted(-5, -5, 5, 5);
    if (bounds.isValid() && bounds.width() * qint64(bounds.height()) < (1 << 22)) {
        QImage shadow(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        {
            QPainter shape(&shadow);
            shape.setRenderHint(QPainter::Antialiasing);
            shape.setTransform(device * QTransform::fromTranslate(-bounds.x(), -bounds.y() - 1));
            shape.fillPath(outer, QColor::fromRgbF(0, 0, 0, 0.45f));
        }
        shadow = imageops::gaussianBlur(shadow, kShadowSigma, imageops::EdgeMode::Transparent);
        painter.save();
        painter.resetTransform();
        painter.drawImage(bounds.topLeft(), shadow);
        painter.restore();
    }
    painter.fillPath(outer, Qt::white);
    painter.fillPath(inner, Qt::black);
    painter.restore();
}

} // namespace vistrel
