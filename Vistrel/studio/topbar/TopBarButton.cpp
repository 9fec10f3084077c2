#include "Vistrel/studio/topbar/TopBarButton.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace vistrel {
namespace {
constexpr double glyphGap = 6;
constexpr double focusRoom = 2;
} // namespace

TopBarButton::TopBarButton(Kind kind, const QString& text, const QString& symbol, QWidget* parent)
    : QAbstractButton(parent), kind_(kind), symbol_(symbol) {
    setText(text);
    setAccessibleName(text);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::ArrowCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TopBarButton::setFlags(TopBarStyles::ButtonFlags flags) {
    flags_ = flags;
    updateGeometry();
    update();
}

void TopBarButton::setGlyph(AspectRatio format, double recordingAspect) {
    glyph_ = std::pair(format, recordingAspect);
    updateGeometry();
    update();
}

void TopBarButton::setOn(bool on) {
    if (on_ == on) return;
    on_ = on;
    update();
}

double TopBarButton::shapeHeight() const {
    switch (kind_) {
    case Kind::button:
        return TopBarStyles::buttonSize(flags_);
    case Kind::versionTab:
    case Kind::addVersion:
        return 28;
    case Kind::chip:
        return 26;
    }
    return 28;
}

QFont TopBarButton::labelFont() const {
    using Family = ThemeFonts::Family;
    switch (kind_) {
    case Kind::button:
        return flags_.iconOnly ? ThemeFonts::font(Family::system, 15)
                               : ThemeFonts::font(Family::system, 13, QFont::Medium);
    case Kind::versionTab:
        return ThemeFonts::font(Family::system, 13, QFont::Medium);
    case Kind::addVersion:
        return ThemeFonts::font(Family::system, 12, QFont::DemiBold);
    case Kind::chip:
        return ThemeFonts::font(Family::system, 12, QFont::Medium);
    }
    return font();
}

TopBarStyles::Look TopBarButton::look() const {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const TopBarStyles::State state{isEnabled(), hover_, isDown(), hasFocus()};
    switch (kind_) {
    case Kind::button:
        return TopBarStyles::button(theme, flags_, state);
    case Kind::versionTab:
        return TopBarStyles::versionTab(theme, on_, state);
    case Kind::addVersion:
        return TopBarStyles::addVersion(theme, state);
    case Kind::chip:
        return TopBarStyles::chip(theme, state);
    }
    return {};
}

QSize TopBarButton::sizeHint() const {
    const double h = shapeHeight();
    double w = 0;
    const QFontMetricsF metrics(labelFont());
    switch (kind_) {
    case Kind::button:
        if (flags_.iconOnly)
            w = h;
        else
            w = 10 + (symbol_.isEmpty() ? 0 : 16 + glyphGap) + metrics.horizontalAdvance(text()) + 10;
        break;
    case Kind::versionTab:
        w = 6 + (glyph_ ? TopBarStyles::formatGlyphFrame.width() + glyphGap : 0) +
            metrics.horizontalAdvance(text()) + 10;
        break;
    case Kind::addVersion:
        w = 28;
        break;
    case Kind::chip:
        w = 10 + metrics.horizontalAdvance(text()) + 10;
        break;
    }
    return QSize(static_cast<int>(std::ceil(w + 2 * focusRoom)),
                 static_cast<int>(std::ceil(h + 2 * focusRoom)));
}

bool TopBarButton::event(QEvent* event) {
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

void TopBarButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const TopBarStyles::Look style = look();
    painter.setOpacity(style.opacity);
    const QRectF shape = QRectF(rect()).adjusted(focusRoom, focusRoom, -focusRoom, -focusRoom);
    TopBarStyles::paintFrame(painter, shape, style, hasFocus());

    const ResolvedTheme& theme = ThemeContext::of(this);
    painter.setPen(style.foreground);
    painter.setFont(labelFont());
    if (kind_ == Kind::addVersion || (kind_ == Kind::button && flags_.iconOnly)) {
        const double side = kind_ == Kind::addVersion ? 13 : 18;
        QRectF box(0, 0, side, side);
        box.moveCenter(shape.center());
        SymbolRegistry::paint(painter, box, symbol_, style.foreground,
                              flags_.selected ? SymbolFill::filled : SymbolFill::outline);
        return;
    }
    double x = shape.left() + (kind_ == Kind::versionTab ? 6 : 10);
    if (kind_ == Kind::versionTab && glyph_) {
        const QRectF frame(QPointF(x, shape.center().y() - TopBarStyles::formatGlyphFrame.height() / 2),
                           TopBarStyles::formatGlyphFrame);
        TopBarStyles::paintFormatGlyph(painter, frame, glyph_->first, glyph_->second, style.foreground,
                                       theme);
        x = frame.right() + glyphGap;
    } else if (kind_ == Kind::button && !symbol_.isEmpty()) {
        QRectF box(x, shape.center().y() - 8, 16, 16);
        SymbolRegistry::paint(painter, box, symbol_, style.foreground);
        x = box.right() + glyphGap;
    }
    const QRectF textRect(x, shape.top(), shape.right() - x, shape.height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

} // namespace vistrel
