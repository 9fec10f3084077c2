#include "Vistrel/studio/tools/ToolTile.h"

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace vistrel {
namespace {

constexpr double symbolSize = 18;
constexpr double symbolFrame = 22;

QFont titleFont() {
    return ThemeFonts::font(ThemeFonts::Family::system, 12, QFont::Medium);
}

} // namespace

ToolTile::ToolTile(StudioTool tool, QWidget* parent) : QAbstractButton(parent), tool_(tool) {
    setObjectName(QStringLiteral("studio.home.") + StudioTools::rawValue(tool));
    setAccessibleName(StudioTools::title(tool));
    setToolTip(StudioTools::summary(tool));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ToolTile::sizeHint() const {
    const QFontMetricsF metrics(titleFont());
    return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(StudioTools::title(tool_)) + 16)),
                 static_cast<int>(std::ceil(10 + symbolFrame + 4 + metrics.height() + 10)));
}

QSize ToolTile::minimumSizeHint() const {
    return QSize(10, sizeHint().height());
}

bool ToolTile::event(QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        hover_ = event->type() == QEvent::Enter;
        update();
    }
    return QAbstractButton::event(event);
}

void ToolTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const ThemePalette& palette = theme.palette;
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = ThemeMetrics::radius(theme, 10);
    painter.fillPath(ThemePainting::rounded(face, radius),
                     (hover_ || isDown() ? VColor::card2 : VColor::card).color(palette));
    ThemePainting::strokeInside(painter, face, radius,
                                QPen(hasFocus() ? VColor::violet.color(palette) : VColor::line.color(palette),
                                     hasFocus() ? 1.5 : 1));
    const QRectF symbol((width() - symbolSize) / 2, 10 + (symbolFrame - symbolSize) / 2, symbolSize, symbolSize);
    SymbolRegistry::paint(painter, symbol, StudioTools::icon(tool_), VColor::violet.color(palette),
                          SymbolFill::outline);
    const QFont font = titleFont();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(VColor::muted.color(palette));
    const QRectF text(4, 10 + symbolFrame + 4, width() - 8, metrics.height());
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignVCenter,
                     metrics.elidedText(StudioTools::title(tool_), Qt::ElideRight, text.width()));
}

} // namespace vistrel
