#include "Vistrel/design/controls/VButton.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace vistrel {

VButton::VButton(const QString& text, Kind kind, QWidget* parent) : VButton(text, Options{.kind = kind}, parent) {}

VButton::VButton(const QString& text, const Options& options, QWidget* parent)
    : QAbstractButton(parent), options_(options) {
    setText(text);
    setObjectName(QStringLiteral("button"));
    setAttribute(Qt::WA_Hover);
    if (options.size == Size::topBar) {
        // The top bar's controls are reached with Tab and keep the ordinary pointer.
        setAccessibleName(text);
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::ArrowCursor);
    } else {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }
    applyWidth();
}

void VButton::setKind(Kind kind) {
    options_.kind = kind;
    update();
}

void VButton::setCompact(bool compact) {
    options_.size = compact ? Size::compact : Size::regular;
    updateGeometry();
    update();
}

void VButton::setFullWidth(bool fullWidth) {
    options_.width = fullWidth ? Width::full : Width::hug;
    applyWidth();
    updateGeometry();
}

void VButton::setSymbol(const QString& symbol) {
    if (symbol == options_.symbol) return;
    options_.symbol = symbol;
    updateGeometry();
    update();
}

void VButton::applyWidth() {
    setSizePolicy(isFullWidth() ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSizeF VButton::padding(const ResolvedTheme& theme, bool compact) {
    const double factor = ThemeMetrics::densityFactor(theme);
    return {(compact ? 8 : 12) * factor, std::round((compact ? 6 : 7) * factor)};
}

VButton::Colors VButton::colors(Kind kind, bool compact, const ResolvedTheme& theme) {
    const ThemePalette& p = theme.palette;
    const bool thick = theme.style.outlineWidth > 1;
    switch (kind) {
    case Kind::primary:
        return {VColor::onGold.color(p), VColor::gold.color(p), (thick ? VColor::line : VColor::gold).color(p), true};
    case Kind::record:
        return {VColor::onCoral.color(p), VColor::coral.color(p), (thick ? VColor::line : VColor::coral).color(p), true};
    case Kind::ghost:
        return {VColor::text.color(p), (compact ? VColor::card2 : VColor::card).color(p), VColor::line.color(p), false};
    case Kind::prominent:
        return {VColor::onViolet.color(p), VColor::violet.color(p), VColor::violet.color(p), true};
    }
    return {};
}

QFont VButton::buttonFont() const {
    if (options_.size == Size::panel) return ThemeFonts::font(ThemeFonts::Family::system, 12.5, QFont::Medium);
    return ThemeFonts::font(ThemeFonts::Family::system, isCompact() ? 12 : 13,
                            options_.kind == Kind::ghost ? QFont::Medium : QFont::DemiBold);
}

int VButton::focusGutter() const {
    return options_.size == Size::panel || options_.size == Size::topBar ? kPanelFocusGutter : kFocusGutter;
}

QRectF VButton::faceRect() const {
    const int gutter = focusGutter();
    // A panel face spans the full width, so it lines up with the chips and texts of its card;
    // its ring is drawn inside the face, as the chips draw theirs.
    const int side = options_.size == Size::panel ? 0 : gutter;
    return QRectF(rect()).adjusted(side, gutter, -side, -gutter);
}

double VButton::drawnOpacity() const {
    if (options_.size == Size::topBar) return topBarLook().opacity;
    if (!isEnabled()) return ThemeMetrics::kDisabledOpacity;
    return options_.size == Size::panel && isDown() ? 0.8 : 1;
}

namespace {
constexpr double kLabelGap = 7;
constexpr double kIndicatorGap = 4;
double indicatorSide(const QFontMetricsF& metrics) { return std::round(metrics.height() * 0.6); }
}

void VButton::setKeyCap(const QString& keyCap) {
    keyCap_ = keyCap;
    updateGeometry();
    update();
}

QFont VButton::keyCapFont() const {
    return ThemeFonts::font(ThemeFonts::Family::mono, 11, QFont::Medium);
}

double VButton::Advance::of(const QFont& inFont, const QString& ofText) {
    if (!width || font != inFont || text != ofText) {
        font = inFont;
        text = ofText;
        width = QFontMetricsF(inFont).horizontalAdvance(ofText);
    }
    return *width;
}

double VButton::labelWidth() const {
    const QFont font = buttonFont();
    const QFontMetricsF metrics(font);
    double width = textAdvance_.of(font, text());
    if (!options_.symbol.isEmpty()) width += metrics.height() + (text().isEmpty() ? 0 : kLabelGap);
    if (!keyCap_.isEmpty()) width += kLabelGap + keyCapAdvance_.of(keyCapFont(), keyCap_);
    if (options_.indicator == Indicator::menu) width += kIndicatorGap + indicatorSide(metrics);
    return width;
}

void VButton::paintLabel(QPainter& painter, const QRectF& box, const QColor& color) const {
    const QFont font = buttonFont();
    const QFontMetricsF metrics(font);
    double x = box.center().x() - labelWidth() / 2;
    if (!options_.symbol.isEmpty()) {
        const double side = metrics.height();
        SymbolRegistry::paint(painter, QRectF(x, box.center().y() - side / 2, side, side).adjusted(1, 1, -1, -1),
                              options_.symbol, color);
        x += side + kLabelGap;
    }
    const double textWidth = textAdvance_.of(font, text());
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(x, box.top(), textWidth + 1, box.height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (options_.indicator == Indicator::menu) {
        const double side = indicatorSide(metrics);
        SymbolRegistry::paint(painter, QRectF(x + textWidth + kIndicatorGap, box.center().y() - side / 2, side, side),
                              QStringLiteral("chevron.down"), color);
    }
    if (keyCap_.isEmpty()) return;
    x += textWidth + kLabelGap;
    painter.save();
    painter.setOpacity(painter.opacity() * 0.7);
    painter.setFont(keyCapFont());
    painter.drawText(QRectF(x, box.top(), box.right() - x, box.height()), Qt::AlignLeft | Qt::AlignVCenter, keyCap_);
    painter.restore();
}

QSize VButton::sizeHint() const {
    if (options_.size == Size::topBar) return topBarSizeHint();
    const QFontMetricsF metrics(buttonFont());
    const QSizeF pad = options_.size == Size::panel ? QSizeF(10, 6) : padding(ThemeContext::of(this), isCompact());
    const int sides = options_.size == Size::panel ? 0 : 2 * focusGutter();
    return {int(std::ceil(labelWidth() + 2 * pad.width())) + sides,
            int(std::ceil(metrics.height() + 2 * pad.height())) + 2 * focusGutter()};
}

bool VButton::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
        hover_ = true;
        update();
        break;
    case QEvent::HoverLeave:
        hover_ = false;
        update();
        break;
    default:
        if (event->type() == ThemeContext::themeChangedEvent()) {
            updateGeometry();
            update();
        }
        break;
    }
    return QAbstractButton::event(event);
}

bool VButton::hitButton(const QPoint& pos) const {
    if (options_.size != Size::panel) return QAbstractButton::hitButton(pos);
    // Only the rounded face takes clicks.
    return ThemePainting::rounded(faceRect(), ThemeMetrics::radius(ThemeContext::of(this), kPanelRadius))
        .contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void VButton::paintPanel(QPainter& painter, const ResolvedTheme& theme) {
    const ThemePalette& p = theme.palette;
    const QRectF face = faceRect();
    const double radius = ThemeMetrics::radius(theme, kPanelRadius);
    const bool prominent = options_.kind != Kind::ghost;
    const Colors c = colors(options_.kind, false, theme);
    // A plain face lightens under the pointer; a filled one keeps its colour.
    const QColor fill = prominent ? c.background : (hover_ ? VColor::card2 : VColor::card).color(p);
    ThemePainting::face(painter, face, radius, fill, c.border, 1);
    paintLabel(painter, face, options_.tint ? options_.tint->color(p) : c.foreground);
    if (hasFocus()) ThemePainting::strokeInside(painter, face, radius, QPen(VColor::gold.color(p), 2));
}

void VButton::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (options_.size == Size::topBar) {
        paintTopBar(painter, theme);
        return;
    }
    painter.setOpacity(drawnOpacity());
    if (options_.size == Size::panel) {
        paintPanel(painter, theme);
        return;
    }
    const Colors c = colors(options_.kind, isCompact(), theme);
    const QRectF box = faceRect();
    const double radius = ThemeMetrics::radius(theme, isCompact() ? 9 : 10);
    const QPainterPath shape = ThemePainting::rounded(box, radius);

    if (isDown() && !AccessibilityFlags::shared().reduceMotion()) {
        painter.translate(box.center());
        painter.scale(0.97, 0.97);
        painter.translate(-box.center());
    }
    if (c.hardShadow) ThemePainting::hardShadow(painter, shape, theme);
    ThemePainting::materialBacking(painter, shape, theme, ThemeContext::reduceTransparency(this));
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.background);
    painter.drawPath(shape);
    ThemePainting::strokeInside(painter, box, radius, QPen(c.border, theme.style.outlineWidth));
    if (hover_ && isEnabled()) {
        painter.setBrush(QColor(255, 255, 255, 15));
        painter.drawPath(shape);
    }
    paintLabel(painter, box, c.foreground);
    if (hasFocus())
        ThemePainting::strokeInside(painter, box.adjusted(-3, -3, 3, 3), radius + 3,
                                    QPen(VColor::gold.color(theme.palette), 2));
}

} // namespace vistrel
