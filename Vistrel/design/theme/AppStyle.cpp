#include "Vistrel/design/theme/AppStyle.h"

#include "Vistrel/design/symbols/SymbolIconEngine.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/ThemeStore.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace vistrel {

AppStyle::AppStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void AppStyle::install(QApplication& app, ThemeStore& store) {
    QApplication::setStyle(new AppStyle);
    const auto applyTheme = [&app, &store] { app.setPalette(ThemeContext::palette(store.resolved(ThemeScope::matched))); };
    applyTheme();
    QObject::connect(&store, &ThemeStore::changed, &app, applyTheme);
}

void AppStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // A pop-up or dialog opened from a themed window inherits that window's palette, and keeps
    // inheriting it when the theme changes (windows otherwise take the application's palette).
    if (widget->isWindow() && widget->parentWidget() && !widget->testAttribute(Qt::WA_SetPalette) &&
        ThemeContext::find(widget->parentWidget())) {
        widget->setAttribute(Qt::WA_WindowPropagation);
        widget->setPalette(QPalette());
    }
}

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
        return SymbolIconEngine::icon(QStringLiteral("chevron.right"), VColor::text, widget);
    case SP_ToolBarVerticalExtensionButton:
        return SymbolIconEngine::icon(QStringLiteral("chevron.down"), VColor::text, widget);
    case SP_LineEditClearButton:
        return SymbolIconEngine::icon(QStringLiteral("xmark.circle.fill"), VColor::muted, widget);
    default: return QProxyStyle::standardIcon(icon, option, widget);
    }
}

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
    if (hint == SH_EtchDisabledText || hint == SH_DitherDisabledText) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    const bool on = option->state & State_On;
    if ((element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton) && on) {
        // A ticked box or chosen radio button is filled with the accent, its mark in the accent's ink.
        const QPalette& palette = option->palette;
        const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (!(option->state & State_Enabled)) painter->setOpacity(ThemeMetrics::kDisabledOpacity);
        painter->setPen(Qt::NoPen);
        painter->setBrush(palette.color(QPalette::Highlight));
        if (element == PE_IndicatorRadioButton) {
            painter->drawEllipse(box);
            painter->setBrush(palette.color(QPalette::HighlightedText));
            const double r = box.width() * 0.2;
            painter->drawEllipse(box.center(), r, r);
        } else {
            painter->drawPath(ThemePainting::rounded(box, 3));
            QPen tick(palette.color(QPalette::HighlightedText), std::max(1.5, box.width() / 8), Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin);
            painter->setPen(tick);
            painter->setBrush(Qt::NoBrush);
            const double w = box.width(), h = box.height();
            painter->drawPolyline(QPolygonF{box.topLeft() + QPointF(w * 0.24, h * 0.52),
                                            box.topLeft() + QPointF(w * 0.43, h * 0.72),
                                            box.topLeft() + QPointF(w * 0.77, h * 0.3)});
        }
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace vistrel
