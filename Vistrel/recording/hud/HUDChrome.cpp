#include "Vistrel/recording/hud/HUDChrome.h"

#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/TopBarStyles.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrel::HUDChrome {

double radius(const ResolvedTheme& theme, double base) {
    return TopBarStyles::radius(theme, base);
}

QPainterPath cornerBrackets(const QRectF& r, double length, double cornerRadius) {
    const double l = std::min({r.width() / 2, r.height() / 2, length});
    const double k = std::min(l, cornerRadius);
    QPainterPath path;
    path.moveTo(r.left(), r.top() + l);
    path.lineTo(r.left(), r.top() + k);
    path.quadTo(r.topLeft(), {r.left() + k, r.top()});
    path.lineTo(r.left() + l, r.top());
    path.moveTo(r.right() - l, r.top());
    path.lineTo(r.right() - k, r.top());
    path.quadTo(r.topRight(), {r.right(), r.top() + k});
    path.lineTo(r.right(), r.top() + l);
    path.moveTo(r.right(), r.bottom() - l);
    path.lineTo(r.right(), r.bottom() - k);
    path.quadTo(r.bottomRight(), {r.right() - k, r.bottom()});
    path.lineTo(r.right() - l, r.bottom());
    path.moveTo(r.left() + l, r.bottom());
    path.lineTo(r.left() + k, r.bottom());
    path.quadTo(r.bottomLeft(), {r.left(), r.bottom() - k});
    path.lineTo(r.left(), r.bottom() - l);
    return path;
}

void paintGlass(QPainter& painter, const QPainterPath& shape, const QRectF& bounds, const ResolvedTheme& theme,
                Brackets brackets, bool reduceTransparency) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    ThemePainting::hardShadow(painter, shape, theme);
    ThemePainting::materialBacking(painter, shape, theme, reduceTransparency);
    painter.fillPath(shape, glass.opacity(reduceTransparency ? 1 : theme.palette.hudGlassOpacity).color(theme.palette));
    const double width = std::max(1.0, theme.style.outlineWidth);
    QPen outline((theme.highContrast ? strongWarmLine : warmLine).color(theme.palette), width);
    painter.setClipPath(shape);
    painter.strokePath(shape, QPen(outline.color(), width * 2));
    painter.setClipping(false);
    if (brackets == Brackets::corners) {
        QPen gold(VColor::gold.opacity(0.8).color(theme.palette), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        painter.setPen(gold);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(cornerBrackets(bounds.adjusted(1, 1, -1, -1), 16, 8));
    }
    painter.restore();
}

QFont monoFont(double size, QFont::Weight weight) {
    return ThemeFonts::font(ThemeFonts::Family::mono, size, weight);
}

QSizeF keyCapSize(const QString& key, const ResolvedTheme&) {
    const QFontMetricsF metrics(monoFont(10));
    return {metrics.horizontalAdvance(key) + 10, metrics.height() + 2};
}

double paintKeyCap(QPainter& painter, QPointF topLeft, const QString& key, const ResolvedTheme& theme) {
    const QSizeF size = keyCapSize(key, theme);
    const QRectF box(topLeft, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    ThemePainting::strokeInside(painter, box, radius(theme, 4), QPen(warmLine.color(theme.palette), 1));
    painter.setFont(monoFont(10));
    painter.setPen(VColor::gold.color(theme.palette));
    painter.drawText(box, Qt::AlignCenter, key);
    painter.restore();
    return size.width();
}

QString typedIn(const QString& text, double progress) {
    const qsizetype shown = std::clamp<qsizetype>(qsizetype(std::ceil(progress * double(text.size()))), 0, text.size());
    return text.left(shown);
}

} // namespace vistrel::HUDChrome
