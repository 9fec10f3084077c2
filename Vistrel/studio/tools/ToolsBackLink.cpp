#include "Vistrel/studio/tools/ToolsBackLink.h"

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/VColor.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vistrel {
namespace {

constexpr double chevron = 11;
constexpr double gap = 4;

QFont linkFont() {
    return ThemeFonts::font(ThemeFonts::Family::system, 12, QFont::Medium);
}

} // namespace

ToolsBackLink::ToolsBackLink(QWidget* parent) : QAbstractButton(parent) {
    setText(tr("All tools"));
    setObjectName(QStringLiteral("studio.tools.home"));
    setAccessibleName(text());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize ToolsBackLink::sizeHint() const {
    const QFontMetricsF metrics(linkFont());
    return QSize(static_cast<int>(std::ceil(chevron + gap + metrics.horizontalAdvance(text()) + 2)),
                 static_cast<int>(std::ceil(metrics.height() + 4)));
}

void ToolsBackLink::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const ThemePalette& palette = ThemeContext::of(this).palette;
    const QColor ink = (isDown() ? VColor::text : VColor::muted).color(palette);
    SymbolRegistry::paint(painter, QRectF(0, (height() - chevron) / 2, chevron, chevron),
                          QStringLiteral("chevron.left"), ink, SymbolFill::outline);
    painter.setFont(linkFont());
    painter.setPen(ink);
    const QRectF label(chevron + gap, 0, width() - chevron - gap, height());
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(VColor::violet.color(palette), 1));
        painter.drawLine(QPointF(label.left(), height() - 0.5), QPointF(width(), height() - 0.5));
    }
}

} // namespace vistrel
