#include "Vistrel/studio/window/StudioPanelArea.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"

#include <QPainter>
#include <QStackedWidget>

namespace vistrel {

StudioPanelArea::StudioPanelArea(StudioState& studio, QWidget* parent) : QWidget(parent), studio_(studio) {
    setObjectName(QStringLiteral("studio.panel"));
    setFixedWidth(panelWidth);
    pages_ = new QStackedWidget(this);
    pages_->hide();
    connect(&studio_, &StudioState::changed, this, qOverload<>(&QWidget::update));
    connect(&studio_, &StudioState::changed, this, &StudioPanelArea::showTab);
}

void StudioPanelArea::setTabPage(StudioTab tab, QWidget* page) {
    pages_->addWidget(page);
    tabPages_[tab] = page;
    showTab();
}

void StudioPanelArea::showTab() {
    const auto page = tabPages_.find(studio_.tab());
    pages_->setVisible(page != tabPages_.end());
    if (page != tabPages_.end()) pages_->setCurrentWidget(page->second);
}

void StudioPanelArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    pages_->setGeometry(rect());
}

void StudioPanelArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const ThemePalette& palette = theme.palette;
    painter.fillRect(rect(), VColor::panel.color(palette));

    const bool toolShown = studio_.tab() == StudioTab::tools && studio_.tool();
    const QString symbol = toolShown ? StudioTools::icon(*studio_.tool()) : QStringLiteral("wand.and.stars");
    const QString title = toolShown ? StudioTools::title(*studio_.tool()) : tr("Nilo");
    const QString summary =
        toolShown ? StudioTools::summary(*studio_.tool()) : tr("Pick a tool above to shape this video.");

    const QRectF card(20, 20, width() - 40, 132);
    const double radius = ThemeMetrics::radius(theme, 12);
    painter.fillPath(ThemePainting::rounded(card, radius), VColor::card.color(palette));
    ThemePainting::strokeInside(painter, card, radius,
                                QPen(VColor::line.color(palette), theme.style.outlineWidth));
    const QRectF badge(card.left() + 18, card.top() + 18, 36, 36);
    painter.fillPath(ThemePainting::rounded(badge, ThemeMetrics::radius(theme, 9)),
                     VColor::violet.opacity(0.16).color(palette));
    SymbolRegistry::paint(painter, badge.adjusted(8, 8, -8, -8), symbol, VColor::violet.color(palette),
                          SymbolFill::filled);
    painter.setPen(VColor::text.color(palette));
    painter.setFont(ThemeFonts::font(ThemeFonts::Family::system, 15, QFont::DemiBold));
    painter.drawText(
        QRectF(badge.right() + 12, badge.top(), card.right() - badge.right() - 30, badge.height()),
        Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setPen(VColor::muted.color(palette));
    painter.setFont(ThemeFonts::font(ThemeFonts::Family::system, 12.5));
    painter.drawText(
        QRectF(card.left() + 18, badge.bottom() + 12, card.width() - 36, card.bottom() - badge.bottom() - 24),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, summary);
}

} // namespace vistrel
