#include "Vistrel/shell/ToastPanel.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace vistrel {

namespace {

constexpr double kSymbolSize = 17;
constexpr double kSpacing = 10;
constexpr double kInsetX = 16;
constexpr double kInsetY = 10;

// The message laid out in at most two lines of `width`, the second elided.
QStringList twoLines(const QString& message, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    QTextLayout layout(message, font);
    layout.beginLayout();
    QStringList lines;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        if (lines.size() == 1) {
            lines << metrics.elidedText(message.mid(line.textStart()).simplified(), Qt::ElideRight, width);
            break;
        }
        lines << message.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

ToastPanel::ToastPanel()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowTransparentForInput | Qt::X11BypassWindowManagerHint) {
    setObjectName(QStringLiteral("toast"));
    setWindowTitle(QStringLiteral("Vistrel Notice"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(420, 56);
    ThemeContext::follow(this, ThemeScope::matched);
    // The theme context paints windows opaque; the capsule alone is drawn.
    setAutoFillBackground(false);
}

void ToastPanel::setContent(const QString& message, Tone tone, const QString& symbol) {
    m_message = message;
    m_tone = tone;
    m_symbol = symbol;
    setAccessibleName(message);
    update();
}

void ToastPanel::paintSymbol(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color) {
    painter.save();
    const QPointF c = rect.center();
    const double r = rect.width() / 2;
    QPen pen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (name == u"checkmark.circle.fill") {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(c, r, r);
        painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF{c + QPointF(-r * 0.45, 0), c + QPointF(-r * 0.1, r * 0.35),
                                       c + QPointF(r * 0.45, -r * 0.35)});
    } else if (name == u"exclamationmark.triangle.fill") {
        QPainterPath triangle;
        triangle.moveTo(c.x(), rect.top() + 1);
        triangle.lineTo(rect.right(), rect.bottom() - 1);
        triangle.lineTo(rect.left(), rect.bottom() - 1);
        triangle.closeSubpath();
        painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(color);
        painter.drawPath(triangle);
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(c.x(), rect.top() + r * 0.75), QPointF(c.x(), rect.bottom() - r * 0.65));
        painter.drawPoint(QPointF(c.x(), rect.bottom() - r * 0.3));
    } else if (name == u"text.viewfinder") {
        painter.setPen(pen);
        const double k = r * 0.55;
        const QRectF f = rect.adjusted(1, 1, -1, -1);
        painter.drawPolyline(QPolygonF{{f.left(), f.top() + k}, f.topLeft(), {f.left() + k, f.top()}});
        painter.drawPolyline(QPolygonF{{f.right() - k, f.top()}, f.topRight(), {f.right(), f.top() + k}});
        painter.drawPolyline(QPolygonF{{f.right(), f.bottom() - k}, f.bottomRight(), {f.right() - k, f.bottom()}});
        painter.drawPolyline(QPolygonF{{f.left() + k, f.bottom()}, f.bottomLeft(), {f.left(), f.bottom() - k}});
        painter.drawLine(QPointF(c.x() - r * 0.4, c.y() - r * 0.35), QPointF(c.x() + r * 0.4, c.y() - r * 0.35));
        painter.drawLine(QPointF(c.x(), c.y() - r * 0.35), QPointF(c.x(), c.y() + r * 0.45));
    } else { // hourglass
        painter.setPen(pen);
        const QRectF f = rect.adjusted(r * 0.3, 1, -r * 0.3, -1);
        painter.drawLine(f.topLeft(), f.topRight());
        painter.drawLine(f.bottomLeft(), f.bottomRight());
        painter.drawPolyline(QPolygonF{f.topLeft() + QPointF(1, 0), c, f.bottomRight() - QPointF(1, 0)});
        painter.drawPolyline(QPolygonF{f.topRight() - QPointF(1, 0), c, f.bottomLeft() + QPointF(1, 0)});
    }
    painter.restore();
}

void ToastPanel::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    const QFont textFont = ThemeFonts::font(ThemeFonts::Family::system, 13, QFont::Medium);
    const double maxTextWidth = width() - 2 * kInsetX - kSymbolSize - kSpacing - 2;
    const QStringList lines = twoLines(m_message, textFont, maxTextWidth);
    const QFontMetricsF metrics(textFont);
    double textWidth = 0;
    for (const QString& line : lines) textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    const double textHeight = metrics.height() * std::max<qsizetype>(1, lines.size());

    const double capsuleWidth = std::min<double>(width() - 1, 2 * kInsetX + kSymbolSize + kSpacing + textWidth);
    const double capsuleHeight = std::min<double>(height() - 1, std::max(textHeight, kSymbolSize) + 2 * kInsetY);
    const QRectF capsule((width() - capsuleWidth) / 2, (height() - capsuleHeight) / 2, capsuleWidth, capsuleHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VColor::panel.color(theme.palette));
    painter.drawPath(ThemePainting::rounded(capsule, capsuleHeight / 2));
    ThemePainting::strokeInside(painter, capsule, capsuleHeight / 2, QPen(VColor::lineStrong.color(theme.palette), 1));

    const VColor toneColor = m_tone == Tone::success ? VColor::green
                             : m_tone == Tone::problem ? VColor::coral
                                                       : VColor::gold;
    const QRectF symbolRect(capsule.left() + kInsetX, capsule.center().y() - kSymbolSize / 2, kSymbolSize, kSymbolSize);
    paintSymbol(painter, m_symbol, symbolRect, toneColor.color(theme.palette));

    painter.setFont(textFont);
    painter.setPen(VColor::text.color(theme.palette));
    double y = capsule.center().y() - textHeight / 2;
    for (const QString& line : lines) {
        painter.drawText(QRectF(symbolRect.right() + kSpacing, y, textWidth + 2, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        y += metrics.height();
    }
}

} // namespace vistrel
