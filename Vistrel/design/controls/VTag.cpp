#include "Vistrel/design/controls/VTag.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace vistrel {
namespace {

QFont tagFont() {
    return ThemeFonts::font(ThemeFonts::Family::system, 11);
}

} // namespace

VTag::VTag(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    setObjectName(QStringLiteral("tag"));
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize VTag::sizeHint() const {
    const QFontMetricsF metrics(tagFont());
    return {int(std::ceil(metrics.horizontalAdvance(text_) + 12)), int(std::ceil(metrics.height() + 2))};
}

void VTag::paintEvent(QPaintEvent*) {
    const ThemePalette& p = ThemeContext::of(this).palette;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Tags take the store's radius rule, as the lists that show them do.
    ThemePainting::strokeInside(painter, rect(), ThemeMetrics::themedRadius(6), QPen(VColor::line.color(p), 1));
    painter.setFont(tagFont());
    painter.setPen(VColor::muted.color(p));
    painter.drawText(QRectF(rect()).adjusted(6, 0, -6, 0), Qt::AlignCenter,
                     QFontMetricsF(tagFont()).elidedText(text_, Qt::ElideRight, width() - 12));
}

} // namespace vistrel
