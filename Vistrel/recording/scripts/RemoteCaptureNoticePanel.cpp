#include "Vistrel/recording/scripts/RemoteCaptureNoticePanel.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vistrel {

namespace {

constexpr double kSymbolSize = 15;
constexpr double kSpacing = 8;
constexpr double kInsetX = 14;
constexpr double kInsetY = 8;
constexpr double kMargin = 4;
constexpr double kTextSize = 12;
constexpr double kLongestText = 560; // one line; longer sentences are elided

void paintSymbol(QPainter& painter, RemoteCaptureNoticePanel::Symbol symbol, const QRectF& rect,
                 const QColor& color, const QColor& background) {
    painter.save();
    const QPointF c = rect.center();
    const double r = rect.width() / 2;
    QPen pen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (symbol) {
    case RemoteCaptureNoticePanel::Symbol::viewfinder: {
        const QRectF f = rect.adjusted(0.8, 0.8, -0.8, -0.8);
        const double k = r * 0.5;
        painter.drawPolyline(QPolygonF{{f.left(), f.top() + k}, f.topLeft(), {f.left() + k, f.top()}});
        painter.drawPolyline(QPolygonF{{f.right() - k, f.top()}, f.topRight(), {f.right(), f.top() + k}});
        painter.drawPolyline(
            QPolygonF{{f.right(), f.bottom() - k}, f.bottomRight(), {f.right() - k, f.bottom()}});
        painter.drawPolyline(
            QPolygonF{{f.left() + k, f.bottom()}, f.bottomLeft(), {f.left(), f.bottom() - k}});
        // A small camera body with its lens in the middle.
        const QRectF body(c.x() - r * 0.45, c.y() - r * 0.28, r * 0.9, r * 0.62);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(body, 1.2, 1.2);
        painter.setBrush(background);
        painter.drawEllipse(QPointF(c.x(), body.center().y()), r * 0.17, r * 0.17);
        break;
    }
    case RemoteCaptureNoticePanel::Symbol::record:
        painter.drawEllipse(c, r - 0.8, r - 0.8);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(c, r * 0.48, r * 0.48);
        break;
    case RemoteCaptureNoticePanel::Symbol::terminal: {
        const QRectF f = rect.adjusted(0.8, 1.8, -0.8, -1.8);
        painter.drawRoundedRect(f, 2.5, 2.5);
        painter.drawPolyline(QPolygonF{{f.left() + r * 0.35, f.top() + f.height() * 0.3},
                                       {f.left() + r * 0.75, f.center().y()},
                                       {f.left() + r * 0.35, f.bottom() - f.height() * 0.3}});
        painter.drawLine(QPointF(c.x() + r * 0.05, f.bottom() - f.height() * 0.3),
                         QPointF(f.right() - r * 0.35, f.bottom() - f.height() * 0.3));
        break;
    }
    }
    painter.restore();
}

} // namespace

RemoteCaptureNoticePanel::RemoteCaptureNoticePanel()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput |
                           Qt::X11BypassWindowManagerHint) {
    setObjectName(QStringLiteral("remote.captureNotice"));
    setWindowTitle(QStringLiteral("Vistrel Capture Notice"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    ThemeContext::follow(this, ThemeScope::matched);
    // The theme context paints windows opaque; only the capsule is drawn.
    setAutoFillBackground(false);
}

QFont RemoteCaptureNoticePanel::textFont() const {
    return ThemeFonts::font(ThemeFonts::Family::system, kTextSize, QFont::DemiBold);
}

void RemoteCaptureNoticePanel::setContent(Symbol symbol, const QString& sentence) {
    m_symbol = symbol;
    m_sentence = sentence;
    setAccessibleName(sentence);
    setFixedSize(sizeHint());
    update();
}

QSize RemoteCaptureNoticePanel::sizeHint() const {
    const QFontMetricsF metrics(textFont());
    const double textWidth = std::min(kLongestText, metrics.horizontalAdvance(m_sentence));
    const double width = 2 * (kMargin + kInsetX) + kSymbolSize + kSpacing + textWidth;
    const double height = 2 * (kMargin + kInsetY) + std::max(kSymbolSize, metrics.height());
    return QSize(int(std::ceil(width)), int(std::ceil(height)));
}

void RemoteCaptureNoticePanel::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    const QRectF capsule = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const double radius = capsule.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(VColor::panel.color(theme.palette));
    painter.drawPath(ThemePainting::rounded(capsule, radius));
    ThemePainting::strokeInside(painter, capsule, radius, QPen(VColor::lineStrong.color(theme.palette), 1));

    const VColor tint = m_symbol == Symbol::viewfinder ? VColor::gold : VColor::coral;
    const QRectF symbolRect(capsule.left() + kInsetX, capsule.center().y() - kSymbolSize / 2, kSymbolSize,
                            kSymbolSize);
    paintSymbol(painter, m_symbol, symbolRect, tint.color(theme.palette), VColor::panel.color(theme.palette));

    const QFont font = textFont();
    const QFontMetricsF metrics(font);
    const QRectF textRect(symbolRect.right() + kSpacing, capsule.top(),
                          capsule.right() - kInsetX - symbolRect.right() - kSpacing, capsule.height());
    painter.setFont(font);
    painter.setPen(VColor::text.color(theme.palette));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(m_sentence, Qt::ElideRight, textRect.width() + 1));
}

} // namespace vistrel
