#include "Vistrel/recording/hud/HUDButton.h"

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/recording/hud/HUDChrome.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace vistrel {

HUDButton::HUDButton(const Options& options, const QString& tooltip, QWidget* parent)
    : QAbstractButton(parent), options_(options) {
    setText(options.text);
    setTip(tooltip);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void HUDButton::setTip(const QString& tooltip) {
    setToolTip(tooltip);
    setAccessibleName(tooltip);
}

void HUDButton::setFace(Face face) {
    face_ = face;
    update();
}

void HUDButton::setSymbol(const QString& symbol) {
    options_.symbol = symbol;
    update();
}

namespace {

// The shot targets' chips: the symbol, then the word with some letter spacing.
constexpr double kChipSymbol = 11;
constexpr double kChipGap = 5;
constexpr double kChipPadding = 9;

QFont chipFont(const ResolvedTheme& theme) {
    QFont font = ThemeFonts::labelFont(theme, 11, QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.3);
    return font;
}

} // namespace

QSize HUDButton::sizeHint() const {
    if (options_.shape == Shape::square) return {30, 30};
    if (options_.shape == Shape::chip) {
        const QFontMetricsF metrics(chipFont(ThemeContext::of(this)));
        return {int(std::ceil(2 * kChipPadding + kChipSymbol + kChipGap + metrics.horizontalAdvance(text()))),
                int(std::ceil(metrics.height() + 10))};
    }
    if (!options_.symbol.isEmpty()) return {34, 34};
    const QFont font = ThemeFonts::labelFont(ThemeContext::of(this), 12, QFont::DemiBold);
    const double padding = face_ == Face::stop ? 14 : 10;
    return {std::max(34, int(std::ceil(QFontMetricsF(font).horizontalAdvance(text()) + 2 * padding))), 34};
}

void HUDButton::enterEvent(QEnterEvent* event) {
    hover_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void HUDButton::leaveEvent(QEvent* event) {
    hover_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void HUDButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    painter.setOpacity(isEnabled() ? 1 : 0.45);
    if (options_.shape == Shape::chip) return paintChip(painter, theme);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = options_.shape == Shape::capsule ? box.height() / 2 : HUDChrome::radius(theme, 8);
    const VColor fill = face_ == Face::selected ? VColor::gold : face_ == Face::stop ? VColor::coral : VColor::clear;
    const VColor edge = face_ == Face::selected ? VColor::gold : face_ == Face::stop ? VColor::coral : HUDChrome::warmLine;
    const VColor ink = face_ == Face::selected ? VColor::onGold : face_ == Face::stop ? VColor::onCoral : HUDChrome::text;
    painter.setPen(Qt::NoPen);
    QColor face = fill.color(theme.palette);
    if (hover_ && isEnabled()) face = face.alpha() == 0 ? HUDChrome::text.opacity(0.08).color(theme.palette) : face.lighter(112);
    if (isDown()) face = face.darker(110);
    painter.setBrush(face);
    painter.drawPath(ThemePainting::rounded(box, radius));
    ThemePainting::strokeInside(painter, box, radius, QPen(edge.color(theme.palette), 1));
    if (hasFocus()) ThemePainting::strokeInside(painter, box.adjusted(-0, -0, 0, 0), radius, QPen(VColor::gold.color(theme.palette), 2));
    if (!options_.symbol.isEmpty()) {
        const double side = options_.shape == Shape::square ? 15 : 14;
        SymbolRegistry::paint(painter, QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side),
                              options_.symbol, ink.color(theme.palette));
        return;
    }
    painter.setFont(ThemeFonts::labelFont(theme, 12, QFont::DemiBold));
    painter.setPen(ink.color(theme.palette));
    painter.drawText(box, Qt::AlignCenter, text());
}

void HUDButton::paintChip(QPainter& painter, const ResolvedTheme& theme) {
    const bool selected = face_ == Face::selected;
    const QRectF box = QRectF(rect());
    const double radius = HUDChrome::radius(theme, 9);
    QColor face = (selected ? VColor::gold.opacity(0.08) : HUDChrome::text.opacity(0.02)).color(theme.palette);
    if (hover_ && isEnabled()) face = HUDChrome::text.opacity(0.08).color(theme.palette);
    if (isDown()) face = HUDChrome::text.opacity(0.12).color(theme.palette);
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawPath(ThemePainting::rounded(box, radius));
    ThemePainting::strokeInside(painter, box, radius,
                                QPen((selected ? HUDChrome::strongWarmLine : HUDChrome::warmLine).color(theme.palette), 1));
    if (hasFocus()) ThemePainting::strokeInside(painter, box, radius, QPen(VColor::gold.color(theme.palette), 2));
    const QColor ink = (selected ? VColor::gold : HUDChrome::muted).color(theme.palette);
    const double symbolTop = box.center().y() - kChipSymbol / 2;
    SymbolRegistry::paint(painter, QRectF(box.left() + kChipPadding, symbolTop, kChipSymbol, kChipSymbol), options_.symbol, ink);
    painter.setFont(chipFont(theme));
    painter.setPen(ink);
    const double textLeft = box.left() + kChipPadding + kChipSymbol + kChipGap;
    painter.drawText(QRectF(textLeft, box.top(), box.right() - textLeft, box.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     text());
}

} // namespace vistrel
