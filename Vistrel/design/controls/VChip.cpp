#include "Vistrel/design/controls/VChip.h"

#include "Vistrel/design/controls/NamedActionsAccessible.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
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

QFont chipFont() {
    return ThemeFonts::font(ThemeFonts::Family::system, 12, QFont::Medium);
}

QFont captureFont() { return ThemeFonts::font(ThemeFonts::Family::mono, 11); }

constexpr double kCaptureSymbol = 11;
constexpr double kCaptureGap = 5;
constexpr double kCapturePaddingX = 9;
constexpr double kCapturePaddingY = 5;

} // namespace

VChip::VChip(const QString& title, bool selected, QWidget* parent) : QAbstractButton(parent) {
    setText(title);
    setObjectName(QStringLiteral("chip"));
    // Checked stands for chosen, which assistive technologies hear as selected.
    setCheckable(true);
    exposeCheckedAsChosen(this);
    setChecked(selected);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

VChip::VChip(const QString& title, const Options& options, QWidget* parent) : VChip(title, false, parent) {
    options_ = options;
    // The capture look brightens under the pointer.
    setAttribute(Qt::WA_Hover, options.look == Look::capture);
}

void VChip::setShortcut(const QString& shortcut) {
    options_.shortcut = shortcut;
    updateGeometry();
    update();
}

QSize VChip::sizeHint() const {
    if (options_.look == Look::capture) {
        const QFontMetricsF metrics(captureFont());
        double width = 2 * kCapturePaddingX + metrics.horizontalAdvance(text());
        if (!options_.symbol.isEmpty()) width += kCaptureSymbol + kCaptureGap;
        if (!options_.shortcut.isEmpty()) width += kCaptureGap + metrics.horizontalAdvance(options_.shortcut);
        return {int(std::ceil(width)), int(std::ceil(metrics.height() + 2 * kCapturePaddingY))};
    }
    const QFontMetricsF metrics(chipFont());
    return {int(std::ceil(metrics.horizontalAdvance(text()) + 20)), int(std::ceil(metrics.height() + 8))};
}

void VChip::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const ThemePalette& p = theme.palette;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (options_.look == Look::capture) return paintCapture(painter);
    const double radius = ThemeMetrics::radius(theme, 8);
    if (isSelected()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(VColor::navSelected.color(p));
        painter.drawPath(ThemePainting::rounded(rect(), radius));
    }
    if (hasFocus()) ThemePainting::strokeInside(painter, rect(), radius, QPen(VColor::gold.color(p), 1.5));
    painter.setFont(chipFont());
    painter.setPen((isSelected() ? VColor::onNavSelected : VColor::muted).color(p));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void VChip::paintCapture(QPainter& painter) {
    const ThemePalette& p = ThemeContext::of(this).palette;
    const bool selected = isSelected();
    const QRectF box(rect());
    const double radius = ThemeMetrics::radius(ThemeContext::of(this), 8);
    QColor fill = VColor::card2.color(p);
    if (!selected) fill.setAlphaF(fill.alphaF() * 0.5);
    if (underMouse() && isEnabled()) fill = fill.lighter(106);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(ThemePainting::rounded(box, radius));
    ThemePainting::strokeInside(painter, box, radius, QPen((selected ? VColor::lineWarm : VColor::line).color(p), 1));
    if (hasFocus()) ThemePainting::strokeInside(painter, box, radius, QPen(VColor::gold.color(p), 1.5));
    painter.setOpacity(isEnabled() ? 1 : 0.45);
    const QColor ink = (selected ? VColor::text : VColor::muted).color(p);
    double x = box.left() + kCapturePaddingX;
    if (!options_.symbol.isEmpty()) {
        SymbolRegistry::paint(painter, QRectF(x, box.center().y() - kCaptureSymbol / 2, kCaptureSymbol, kCaptureSymbol),
                              options_.symbol, ink);
        x += kCaptureSymbol + kCaptureGap;
    }
    const QFont font = captureFont();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(ink);
    const double titleWidth = metrics.horizontalAdvance(text());
    painter.drawText(QRectF(x, box.top(), titleWidth + 1, box.height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (options_.shortcut.isEmpty()) return;
    x += titleWidth + kCaptureGap;
    painter.setPen((selected ? VColor::gold : VColor::faint).color(p));
    painter.drawText(QRectF(x, box.top(), box.right() - x, box.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     options_.shortcut);
}

} // namespace vistrel
