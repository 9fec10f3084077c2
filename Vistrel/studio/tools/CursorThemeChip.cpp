#include "Vistrel/studio/tools/CursorThemeChip.h"

#include "Vistrel/brands/CatalogNames.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include "Render/frame/CursorThemePreview.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr double kPadding = 5;
constexpr double kGlyphFrame = 30;
constexpr double kGap = 3;
constexpr double kNameSize = 10.5;
constexpr double kSymbolSize = 16;

QFont nameFont(double size) {
    return ThemeFonts::font(ThemeFonts::Family::system, size, QFont::Medium);
}

} // namespace

CursorThemeChip::CursorThemeChip(CursorTheme theme, QWidget* parent)
    : QAbstractButton(parent), theme_(theme) {
    setObjectName(QStringLiteral("cursor.theme.") + enumText(theme));
    setText(CatalogNames::localizedName(theme));
    setToolTip(text());
    setAccessibleName(tr("Cursor style: %1").arg(text()));
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CursorThemeChip::setSelected(bool selected) {
    if (isChecked() == selected) return;
    setChecked(selected);
    update();
}

QSize CursorThemeChip::sizeHint() const {
    const QFontMetricsF metrics(nameFont(kNameSize));
    return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text()) + 8)),
                 static_cast<int>(std::ceil(kPadding + kGlyphFrame + kGap + metrics.height() + kPadding)));
}

QSize CursorThemeChip::minimumSizeHint() const {
    return QSize(10, sizeHint().height());
}

void CursorThemeChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!isEnabled()) painter.setOpacity(ThemeMetrics::kDisabledOpacity);
    const bool selected = isChecked();
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = ThemeMetrics::radius(this, 8);
    ThemePainting::face(painter, face, radius,
                        ThemeContext::color(this, selected ? VColor::violet.opacity(0.18) : VColor::panel),
                        ThemeContext::color(this, selected ? VColor::violet : VColor::line), 1);
    const QColor ink = ThemeContext::color(this, selected ? VColor::violet : VColor::muted);

    const QRectF glyph(0, kPadding, width(), kGlyphFrame);
    if (theme_ == CursorTheme::system) {
        const QRectF symbol(glyph.center().x() - kSymbolSize / 2, glyph.center().y() - kSymbolSize / 2,
                            kSymbolSize, kSymbolSize);
        SymbolRegistry::paint(painter, symbol, QStringLiteral("cursorarrow"), ink);
    } else {
        // Drawn at two pixels per canvas unit and more on dense screens: 26 by 32 points.
        const double ratio = devicePixelRatioF();
        if (std::optional<QImage> art = CursorThemePreview::image(theme_, 2 * ratio)) {
            const QSizeF size = CursorThemePreview::kCanvas;
            painter.drawImage(QRectF(glyph.center() - QPointF(size.width(), size.height()) / 2, size), *art);
        }
    }

    // The name shrinks to three quarters of its size before it is cut short.
    const double room = width() - 8;
    const double natural = QFontMetricsF(nameFont(kNameSize)).horizontalAdvance(text());
    const double size = ThemeFonts::readableSize(
        text(), natural > room ? std::max(0.75 * kNameSize, kNameSize * room / natural) : kNameSize);
    const QFont font = nameFont(size);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(ink);
    const QRectF line(4, glyph.bottom() + kGap, room, QFontMetricsF(nameFont(kNameSize)).height());
    painter.drawText(line, Qt::AlignCenter, metrics.elidedText(text(), Qt::ElideRight, line.width()));
    if (hasFocus())
        ThemePainting::face(painter, QRectF(rect()).adjusted(1, 1, -1, -1), radius - 1, Qt::transparent,
                            ThemeContext::color(this, VColor::gold), 2);
}

} // namespace vistrel
