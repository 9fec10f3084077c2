// The top-bar size of VButton: the Studio top bar's controls, drawn in their TopBarStyles looks.

#include "Vistrel/design/controls/VButton.h"

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace vistrel {
namespace {
constexpr double glyphGap = 6;
} // namespace

void VButton::setTopBarFlags(TopBarStyles::ButtonFlags flags) {
    topBarFlags_ = flags;
    updateGeometry();
    update();
}

void VButton::setGlyph(AspectRatio format, double recordingAspect) {
    glyph_ = std::pair(format, recordingAspect);
    updateGeometry();
    update();
}

void VButton::setOn(bool on) {
    if (on_ == on) return;
    on_ = on;
    update();
}

TopBarStyles::Look VButton::topBarLook() const {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const TopBarStyles::State state{isEnabled(), hover_, isDown(), hasFocus()};
    switch (options_.topBarRole) {
    case TopBarRole::button:
        return TopBarStyles::button(theme, topBarFlags_, state);
    case TopBarRole::versionTab:
        return TopBarStyles::versionTab(theme, on_, state);
    case TopBarRole::addVersion:
        return TopBarStyles::addVersion(theme, state);
    case TopBarRole::chip:
        return TopBarStyles::chip(theme, state);
    }
    return {};
}

QFont VButton::topBarFont() const {
    using Family = ThemeFonts::Family;
    switch (options_.topBarRole) {
    case TopBarRole::button:
        return topBarFlags_.iconOnly ? ThemeFonts::font(Family::system, 15)
                                     : ThemeFonts::font(Family::system, 13, QFont::Medium);
    case TopBarRole::versionTab:
        return ThemeFonts::font(Family::system, 13, QFont::Medium);
    case TopBarRole::addVersion:
        return ThemeFonts::font(Family::system, 12, QFont::DemiBold);
    case TopBarRole::chip:
        return ThemeFonts::font(Family::system, 12, QFont::Medium);
    }
    return font();
}

QSize VButton::topBarSizeHint() const {
    const QString& symbol = options_.symbol;
    const QFontMetricsF metrics(topBarFont());
    double h = 28;
    double w = 0;
    switch (options_.topBarRole) {
    case TopBarRole::button:
        h = TopBarStyles::buttonSize(topBarFlags_);
        if (topBarFlags_.iconOnly)
            w = h;
        else
            w = 10 + (symbol.isEmpty() ? 0 : 16 + glyphGap) + metrics.horizontalAdvance(text()) + 10;
        break;
    case TopBarRole::versionTab:
        w = 6 + (glyph_ ? TopBarStyles::formatGlyphFrame.width() + glyphGap : 0) +
            metrics.horizontalAdvance(text()) + 10;
        break;
    case TopBarRole::addVersion:
        w = 28;
        break;
    case TopBarRole::chip:
        h = 26;
        w = 10 + metrics.horizontalAdvance(text()) + 10;
        break;
    }
    const int room = 2 * focusGutter();
    return QSize(static_cast<int>(std::ceil(w)) + room, static_cast<int>(std::ceil(h)) + room);
}

void VButton::paintTopBar(QPainter& painter, const ResolvedTheme& theme) {
    painter.setRenderHint(QPainter::TextAntialiasing);
    const TopBarStyles::Look style = topBarLook();
    painter.setOpacity(style.opacity);
    const QRectF shape = faceRect();
    TopBarStyles::paintFrame(painter, shape, style, hasFocus());

    const TopBarRole role = options_.topBarRole;
    const QString& symbol = options_.symbol;
    painter.setPen(style.foreground);
    painter.setFont(topBarFont());
    if (role == TopBarRole::addVersion || (role == TopBarRole::button && topBarFlags_.iconOnly)) {
        const double side = role == TopBarRole::addVersion ? 13 : 18;
        QRectF box(0, 0, side, side);
        box.moveCenter(shape.center());
        SymbolRegistry::paint(painter, box, symbol, style.foreground,
                              topBarFlags_.selected ? SymbolFill::filled : SymbolFill::outline);
        return;
    }
    double x = shape.left() + (role == TopBarRole::versionTab ? 6 : 10);
    if (role == TopBarRole::versionTab && glyph_) {
        const QRectF frame(QPointF(x, shape.center().y() - TopBarStyles::formatGlyphFrame.height() / 2),
                           TopBarStyles::formatGlyphFrame);
        TopBarStyles::paintFormatGlyph(painter, frame, glyph_->first, glyph_->second, style.foreground,
                                       theme);
        x = frame.right() + glyphGap;
    } else if (role == TopBarRole::button && !symbol.isEmpty()) {
        QRectF box(x, shape.center().y() - 8, 16, 16);
        SymbolRegistry::paint(painter, box, symbol, style.foreground);
        x = box.right() + glyphGap;
    }
    const QRectF textRect(x, shape.top(), shape.right() - x, shape.height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

} // namespace vistrel
