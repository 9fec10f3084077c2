#include "Vistrel/design/controls/StudioText.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {

StudioText::StudioText(const QString& text, double size, QFont::Weight weight, const VColor& color,
                       Overflow overflow, QWidget* parent)
    : QLabel(text, parent), m_size(size), m_weight(weight), m_color(color), m_overflow(overflow) {
    setFont(fontAt(size));
    setWordWrap(overflow == Overflow::wrap);
    setTextFormat(Qt::PlainText);
    if (overflow == Overflow::truncateTail)
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

QFont StudioText::fontAt(double size) const {
    return ThemeFonts::font(m_monospaced ? ThemeFonts::Family::mono : ThemeFonts::Family::system, size,
                            m_weight);
}

void StudioText::setMonospaced(bool monospaced) {
    m_monospaced = monospaced;
    setFont(fontAt(m_size));
    updateGeometry();
    update();
}

void StudioText::setColor(const VColor& color) {
    m_color = color;
    update();
}

void StudioText::setLineSpacing(double points) {
    m_lineSpacing = points;
    updateGeometry();
    update();
}

void StudioText::setMinimumScaleFactor(double factor) {
    m_minimumScale = std::clamp(factor, 0.1, 1.0);
    update();
}

double StudioText::fittedSize(const QString& text, double size, QFont::Weight weight, double minimumScale,
                              double width) {
    const auto widthAt = [&](double at) {
        return QFontMetricsF(ThemeFonts::font(ThemeFonts::Family::system, at, weight))
            .horizontalAdvance(text);
    };
    const double smallest = size * std::clamp(minimumScale, 0.1, 1.0);
    double at = size;
    while (at - 0.5 >= smallest - 1e-9 && widthAt(at) > width)
        at -= 0.5;
    return widthAt(at) > width ? smallest : at;
}

double StudioText::shownSize() const {
    if (m_overflow != Overflow::truncateTail || m_minimumScale >= 1) return m_size;
    return fittedSize(text(), m_size, m_weight, m_minimumScale, width());
}

QString StudioText::shownText() const {
    if (m_overflow != Overflow::truncateTail) return text();
    return QFontMetricsF(fontAt(shownSize())).elidedText(text(), Qt::ElideRight, width());
}

QSize StudioText::sizeHint() const {
    // The natural width is the text on one line; narrower containers wrap it (height for width).
    const QFontMetricsF metrics(font());
    const int width = int(std::ceil(metrics.horizontalAdvance(text())));
    if (m_overflow == Overflow::truncateTail) return {width, int(std::ceil(metrics.height()))};
    return {width, heightForWidth(width)};
}

QSize StudioText::minimumSizeHint() const {
    if (m_overflow == Overflow::truncateTail) return {0, sizeHint().height()};
    // Wrapping text can go as narrow as its longest word allows.
    return {std::min(sizeHint().width(), 40), int(std::ceil(QFontMetricsF(font()).height()))};
}

bool StudioText::hasHeightForWidth() const {
    return m_overflow == Overflow::wrap;
}

int StudioText::heightForWidth(int width) const {
    if (m_overflow != Overflow::wrap) return sizeHint().height();
    QTextLayout layout(text(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    int lines = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(std::max(1, width));
        height += line.height();
        ++lines;
    }
    layout.endLayout();
    if (lines == 0) height = QFontMetricsF(font()).height();
    return int(std::ceil(height + std::max(0, lines - 1) * m_lineSpacing));
}

void StudioText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Resolved at every paint, so the text follows the theme of whatever window holds it.
    painter.setPen(m_color.color(ThemeContext::of(this).palette));
    if (m_overflow == Overflow::truncateTail) {
        painter.setFont(fontAt(shownSize()));
        painter.drawText(rect(), int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, shownText());
        return;
    }
    QTextLayout layout(text(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(alignment());
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width());
        line.setPosition({0, y});
        y += line.height() + m_lineSpacing;
    }
    layout.endLayout();
    layout.draw(&painter, {0, 0});
}

} // namespace vistrel
