#include "Vistrel/design/controls/VTag.h"

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vistrel {
namespace {

constexpr double kInset = 6;
constexpr double kSparkle = 8;
constexpr double kSparkleGap = 3;

QFont tagFont() {
    return ThemeFonts::font(ThemeFonts::Family::system, 11);
}

} // namespace

VTag::VTag(const QString& text, Kind kind, QWidget* parent) : QWidget(parent), text_(text), kind_(kind) {
    setObjectName(kind == Kind::own ? QStringLiteral("tag") : QStringLiteral("tag.suggested"));
    setAccessibleName(kind == Kind::own ? text : tr("Suggested tag %1").arg(text));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize VTag::sizeHint() const {
    const QFontMetricsF metrics(tagFont());
    const double lead = kind_ == Kind::suggested ? kSparkle + kSparkleGap : 0;
    return {int(std::ceil(metrics.horizontalAdvance(text_) + lead + 2 * kInset)),
            int(std::ceil(metrics.height() + 2))};
}

void VTag::paintEvent(QPaintEvent*) {
    const ThemePalette& p = ThemeContext::of(this).palette;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Tags take the store's radius rule, as the lists that show them do.
    const double radius = ThemeMetrics::themedRadius(6);
    QRectF text = QRectF(rect()).adjusted(kInset, 0, -kInset, 0);
    if (kind_ == Kind::own) {
        ThemePainting::strokeInside(painter, rect(), radius, QPen(VColor::line.color(p), 1));
        painter.setPen(VColor::muted.color(p));
    } else {
        QPen dashed(VColor::gold.opacity(0.45).color(p), 1);
        dashed.setDashPattern({3, 2});
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        const QColor ink = VColor::gold.opacity(0.9).color(p);
        const QRectF sparkle(text.left(), (height() - kSparkle) / 2, kSparkle, kSparkle);
        SymbolRegistry::paint(painter, sparkle, QStringLiteral("sparkles"), ink);
        text.setLeft(sparkle.right() + kSparkleGap);
        painter.setPen(ink);
    }
    painter.setFont(tagFont());
    painter.drawText(text, Qt::AlignCenter,
                     QFontMetricsF(tagFont()).elidedText(text_, Qt::ElideRight, text.width()));
}

} // namespace vistrel
