#include "Vistrel/studio/window/StudioTabButton.h"

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vistrel {
namespace {

constexpr double symbolSide = 12;
constexpr double gap = 4;

QFont titleFont() {
    return ThemeFonts::font(ThemeFonts::Family::system, 12.5, QFont::DemiBold);
}
QFont badgeFont(const ResolvedTheme& theme) {
    // The label face's small capitals; a word of ideographs at the smallest size they read at.
    const QString word = StudioTabButton::tr("NEW");
    if (ThemeFonts::readableSize(word, 0) > 0)
        return ThemeFonts::font(ThemeFonts::Family::system, ThemeFonts::readableSize(word, 0),
                                QFont::DemiBold);
    return ThemeFonts::labelFont(theme, 8, QFont::DemiBold);
}

} // namespace

StudioTabButton::StudioTabButton(StudioTab tab, QWidget* parent) : QAbstractButton(parent), tab_(tab) {
    setObjectName(identifier(tab));
    setAccessibleName(title(tab));
    setToolTip(help(tab));
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Checked means selected, which assistive technologies report; only the Studio state sets it.
    setCheckable(true);
}

QString StudioTabButton::title(StudioTab tab) {
    switch (tab) {
    case StudioTab::nilo:
        return QStringLiteral("Nilo");
    case StudioTab::story:
        return tr("Story");
    case StudioTab::tools:
        return tr("Tools");
    case StudioTab::props:
        return tr("Props");
    }
    return {};
}

QString StudioTabButton::identifier(StudioTab tab) {
    switch (tab) {
    case StudioTab::nilo:
        return QStringLiteral("studio.tab.nilo");
    case StudioTab::story:
        return QStringLiteral("editor.transcript");
    case StudioTab::tools:
        return QStringLiteral("studio.tab.tools");
    case StudioTab::props:
        return QStringLiteral("studio.tab.props");
    }
    return {};
}

QString StudioTabButton::help(StudioTab tab) {
    switch (tab) {
    case StudioTab::nilo:
        return tr("Nilo: tell it what to change; it previews a plan first");
    case StudioTab::story:
        return tr("Story: your words by scene; delete words to cut the video");
    case StudioTab::tools:
        return tr("Every editing tool");
    case StudioTab::props:
        return tr("Props: animated pointers, highlights, callouts, stickers and text");
    }
    return {};
}

QString StudioTabButton::symbol(StudioTab tab) {
    switch (tab) {
    case StudioTab::nilo:
        return QStringLiteral("sparkles");
    case StudioTab::story:
        return QStringLiteral("doc.text");
    case StudioTab::tools:
        return QStringLiteral("slider.horizontal.3");
    case StudioTab::props:
        return QStringLiteral("sparkles.rectangle.stack");
    }
    return {};
}

void StudioTabButton::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    setChecked(selected);
    update();
}

void StudioTabButton::setBadge(bool shown) {
    if (badge_ == shown) return;
    badge_ = shown;
    updateGeometry();
    update();
}

QSize StudioTabButton::sizeHint() const {
    const QFontMetricsF metrics(titleFont());
    double width = symbolSide + gap + metrics.horizontalAdvance(title(tab_)) + 16;
    if (badge_) width += gap + QFontMetricsF(badgeFont(ThemeContext::of(this))).horizontalAdvance(tr("NEW")) + 8;
    return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(metrics.height() + 14)));
}

QSize StudioTabButton::minimumSizeHint() const {
    return QSize(0, sizeHint().height());
}

void StudioTabButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const ThemePalette& palette = theme.palette;
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = ThemeMetrics::radius(theme, 9);
    if (selected_) {
        painter.fillPath(ThemePainting::rounded(face, radius), VColor::card.color(palette));
        ThemePainting::strokeInside(painter, face, radius, QPen(VColor::text.opacity(0.16).color(palette), 1));
    }
    if (hasFocus()) ThemePainting::strokeInside(painter, face, radius, QPen(VColor::violet.color(palette), 1.5));

    const QColor ink = (selected_ ? VColor::text : VColor::muted).color(palette);
    const QFont font = titleFont();
    const QFontMetricsF metrics(font);
    const QString text = title(tab_);
    const QFont badge = badgeFont(theme);
    const double badgeWidth = badge_ ? QFontMetricsF(badge).horizontalAdvance(tr("NEW")) + 8 : 0;
    const double content = symbolSide + gap + metrics.horizontalAdvance(text) + (badge_ ? gap + badgeWidth : 0);
    double x = std::max(4.0, (width() - content) / 2);
    const double mid = height() / 2.0;
    SymbolRegistry::paint(painter, QRectF(x, mid - symbolSide / 2, symbolSide, symbolSide), symbol(tab_), ink,
                          selected_ ? SymbolFill::filled : SymbolFill::outline);
    x += symbolSide + gap;
    painter.setFont(font);
    painter.setPen(ink);
    const double textWidth = std::min(metrics.horizontalAdvance(text), width() - x - 4 - (badge_ ? gap + badgeWidth : 0));
    painter.drawText(QRectF(x, 0, std::max(0.0, textWidth), height()), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(text, Qt::ElideRight, std::max(0.0, textWidth)));
    if (!badge_) return;
    x += textWidth + gap;
    const double badgeHeight = QFontMetricsF(badge).height() + 2;
    const QRectF capsule(x, mid - badgeHeight / 2, badgeWidth, badgeHeight);
    painter.fillPath(ThemePainting::rounded(capsule, badgeHeight / 2), VColor::gold.color(palette));
    painter.setFont(badge);
    painter.setPen(VColor::onGold.color(palette));
    painter.drawText(capsule, Qt::AlignCenter, tr("NEW"));
}

} // namespace vistrel
