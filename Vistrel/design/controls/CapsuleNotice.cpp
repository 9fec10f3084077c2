#include "Vistrel/design/controls/CapsuleNotice.h"

#include "Vistrel/design/controls/WrappedLines.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace vistrel {

CapsuleNotice::CapsuleNotice(const Look& look, const QString& objectName, const QString& windowTitle)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowTransparentForInput | Qt::X11BypassWindowManagerHint),
      look_(look) {
    setObjectName(objectName);
    setWindowTitle(windowTitle);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    if (look.windowSize) setFixedSize(*look.windowSize);
    ThemeContext::follow(this, ThemeScope::matched);
    // The theme context paints windows opaque; the capsule alone is drawn.
    setAutoFillBackground(false);
}

void CapsuleNotice::setContent(const QString& text, const QString& symbol, const VColor& tint) {
    text_ = text;
    symbol_ = symbol;
    tint_ = tint;
    setAccessibleName(text);
    if (!look_.windowSize) setFixedSize(sizeHint());
    updateMask();
    update();
}

void CapsuleNotice::setBacking(Backing backing) {
    if (backing == backing_) return;
    backing_ = backing;
    updateMask();
    update();
}

void CapsuleNotice::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateMask();
}

void CapsuleNotice::updateMask() {
    if (backing_ == Backing::translucent) {
        clearMask();
        return;
    }
    const QRectF capsule = capsuleRect(shownLines());
    setMask(QRegion(ThemePainting::rounded(capsule, capsule.height() / 2).toFillPolygon().toPolygon()));
}

QFont CapsuleNotice::textFont() const {
    return ThemeFonts::font(ThemeFonts::Family::system, look_.textSize, look_.textWeight);
}

double CapsuleNotice::textWidthLimit() const {
    if (look_.maxTextWidth) return *look_.maxTextWidth;
    const double window = look_.windowSize ? look_.windowSize->width() : width();
    return window - 2 * look_.insetX - look_.symbolSize - look_.spacing - 2;
}

QStringList CapsuleNotice::shownLines() const {
    const QFont font = textFont();
    const QFontMetricsF metrics(font);
    const double width = textWidthLimit();
    QTextLayout layout(text_, font);
    WrappedLines::layOut(layout, width);
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (lines.size() == look_.maxLines - 1 && i < layout.lineCount() - 1) {
            lines << metrics.elidedText(text_.mid(line.textStart()).simplified(), Qt::ElideRight, width);
            break;
        }
        lines << text_.mid(line.textStart(), line.textLength()).trimmed();
    }
    return lines;
}

QSizeF CapsuleNotice::capsuleSize(const QStringList& lines) const {
    const QFontMetricsF metrics(textFont());
    double textWidth = 0;
    for (const QString& line : lines) textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    const double textHeight = metrics.height() * std::max<qsizetype>(1, lines.size());
    return {2 * look_.insetX + look_.symbolSize + look_.spacing + textWidth,
            std::max(textHeight, look_.symbolSize) + 2 * look_.insetY};
}

QSize CapsuleNotice::sizeHint() const {
    if (look_.windowSize) return *look_.windowSize;
    const QSizeF capsule = capsuleSize(shownLines());
    return {int(std::ceil(capsule.width() + 2 * look_.margin)), int(std::ceil(capsule.height() + 2 * look_.margin))};
}

QRectF CapsuleNotice::capsuleRect(const QStringList& lines) const {
    const QSizeF wanted = capsuleSize(lines);
    const QSizeF room = QSizeF(size()) - QSizeF(2 * look_.margin, 2 * look_.margin);
    const QSizeF shown(std::min(wanted.width(), room.width() - (look_.windowSize ? 1 : 0)),
                       std::min(wanted.height(), room.height() - (look_.windowSize ? 1 : 0)));
    return QRectF((width() - shown.width()) / 2, (height() - shown.height()) / 2, shown.width(), shown.height());
}

void CapsuleNotice::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    const QStringList lines = shownLines();
    const QRectF capsule = capsuleRect(lines);
    const double radius = capsule.height() / 2;
    QColor fill = VColor::panel.color(theme.palette);
    if (backing_ == Backing::opaque) {
        // Nothing shows through: the mask's aliased edge is filled too, in the capsule's colour.
        fill.setAlpha(255);
        painter.fillRect(rect(), fill);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(ThemePainting::rounded(capsule, radius));
    ThemePainting::strokeInside(painter, capsule, radius, QPen(VColor::lineStrong.color(theme.palette), 1));

    const QRectF symbolRect(capsule.left() + look_.insetX, capsule.center().y() - look_.symbolSize / 2,
                            look_.symbolSize, look_.symbolSize);
    SymbolRegistry::paint(painter, symbolRect, symbol_, tint_.color(theme.palette));

    const QFont font = textFont();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(VColor::text.color(theme.palette));
    const double left = symbolRect.right() + look_.spacing;
    const double lineWidth = capsule.right() - look_.insetX - left + 2;
    double y = capsule.center().y() - metrics.height() * std::max<qsizetype>(1, lines.size()) / 2;
    for (const QString& line : lines) {
        painter.drawText(QRectF(left, y, lineWidth, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += metrics.height();
    }
}

} // namespace vistrel
