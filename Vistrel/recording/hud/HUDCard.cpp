#include "Vistrel/recording/hud/HUDCard.h"

#include "Vistrel/design/controls/VLabel.h"

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/recording/hud/HUDChrome.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace vistrel {

namespace {
constexpr double kInsetX = 12;
constexpr double kInsetY = 9;
constexpr double kLens = 46;
constexpr double kMeterHeight = 16;
} // namespace

HUDCard::HUDCard(Clicks clicks, QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(clicks == Clicks::taken ? Qt::TabFocus : Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, clicks == Clicks::ignored);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setCursor(clicks == Clicks::taken ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void HUDCard::setContent(Content content) {
    content_ = std::move(content);
    setAccessibleName(content_.title.left(1) + content_.title.mid(1).toLower());
    setAccessibleDescription(content_.value);
    updateGeometry();
    update();
}

QSize HUDCard::sizeHint() const {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const double header = QFontMetricsF(ThemeFonts::labelFont(theme, 10, QFont::Medium)).height();
    const double value = QFontMetricsF(ThemeFonts::labelFont(theme, 15, QFont::Medium)).height();
    double height = kInsetY * 2 + header + 3 + value;
    if (content_.meter) height += 4 + kMeterHeight;
    if (content_.lens) height = std::max(height, kInsetY * 2 + kLens);
    return {kColumnWidth, int(std::ceil(height))};
}

void HUDCard::enterEvent(QEnterEvent* event) {
    hover_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void HUDCard::leaveEvent(QEvent* event) {
    hover_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void HUDCard::setBoot(double progress) {
    if (progress == boot_) return;
    boot_ = progress;
    update();
}

void HUDCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = HUDChrome::radius(theme, 12);
    const double fill = hover_ && isEnabled() && focusPolicy() != Qt::NoFocus ? 0.06 : 0.02;
    painter.setPen(Qt::NoPen);
    painter.setBrush(HUDChrome::text.opacity(fill).color(theme.palette));
    painter.drawPath(ThemePainting::rounded(box, radius));
    ThemePainting::strokeInside(
        painter, box, radius,
        QPen((content_.highlighted ? HUDChrome::strongWarmLine : HUDChrome::warmLine).color(theme.palette), 1));
    if (hasFocus()) {
        ThemePainting::strokeInside(painter, box, radius, QPen(VColor::gold.color(theme.palette), 2));
    }

    QRectF inner = QRectF(rect()).adjusted(kInsetX, kInsetY, -kInsetX, -kInsetY);
    if (content_.lens) {
        paintLens(painter, QRectF(inner.left(), inner.center().y() - kLens / 2, kLens, kLens));
        inner.setLeft(inner.left() + kLens + 10);
    }
    const QFont headerFont = ThemeFonts::labelFont(theme, 10, QFont::Medium);
    const double headerHeight = QFontMetricsF(headerFont).height();
    const bool mono = content_.valueFace == ValueFace::mono;
    const auto valueFontAt = [&](double size) {
        return mono ? HUDChrome::monoFont(size) : ThemeFonts::labelFont(theme, size, QFont::Medium);
    };
    const double valueSize = mono ? 12 : 15;
    const double valueHeight = QFontMetricsF(valueFontAt(valueSize)).height();
    double top = inner.top();
    if (content_.lens) top = inner.center().y() - (headerHeight + 3 + valueHeight) / 2;
    paintHeader(painter, QRectF(inner.left(), top, inner.width(), headerHeight));
    const QRectF valueRow(inner.left(), top + headerHeight + 3, inner.width(), valueHeight);
    // A value a little too long for the card (words of Japanese or Chinese are wider than their
    // English) is set a little smaller; only what still does not fit is shortened.
    const QFont valueFont =
        valueFontAt(VLabel::fittedSize(content_.value, valueSize, valueFontAt, 0.8, valueRow.width()));
    painter.setFont(valueFont);
    painter.setPen(content_.valueColor.color(theme.palette));
    // Read-outs (areas, times) keep both ends; names keep their start.
    const Qt::TextElideMode elide = content_.valueElide.value_or(mono ? Qt::ElideMiddle : Qt::ElideRight);
    const QString value =
        HUDChrome::typedIn(QFontMetricsF(valueFont).elidedText(content_.value, elide, valueRow.width()), boot_);
    painter.drawText(valueRow, Qt::AlignLeft | Qt::AlignVCenter, value);
    if (content_.meter) paintMeter(painter, QRectF(inner.left(), valueRow.bottom() + 4, inner.width(), kMeterHeight));
}

void HUDCard::paintHeader(QPainter& painter, const QRectF& row) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QFont font = ThemeFonts::labelFont(theme, 10, QFont::Medium);
    painter.setFont(font);
    painter.setPen(HUDChrome::muted.color(theme.palette));
    painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, HUDChrome::typedIn(content_.title, boot_));
    switch (content_.trailing) {
    case Trailing::none:
        break;
    case Trailing::chevron:
        SymbolRegistry::paint(painter, QRectF(row.right() - 10, row.center().y() - 5, 10, 10),
                              QStringLiteral("chevron.down"), HUDChrome::text.color(theme.palette));
        break;
    case Trailing::readout:
        painter.setFont(HUDChrome::monoFont(10));
        painter.setPen(content_.trailingColor.color(theme.palette));
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, content_.trailingText);
        break;
    case Trailing::status: {
        const double wordWidth = QFontMetricsF(font).horizontalAdvance(content_.trailingText);
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, content_.trailingText);
        const QPointF dot(row.right() - wordWidth - 9, row.center().y());
        const QColor colour = (content_.on ? HUDChrome::ok : HUDChrome::muted).color(theme.palette);
        if (content_.on) {
            QPainterPath glow;
            glow.addEllipse(dot, 4, 4);
            ThemePainting::softShadow(painter, glow, colour, 4);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(dot, 4, 4);
        break;
    }
    }
}

void HUDCard::paintMeter(QPainter& painter, const QRectF& row) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const Meter& meter = *content_.meter;
    const double gap = 3;
    const double width = (row.width() - gap * (Meter::kSegments - 1)) / Meter::kSegments;
    const double radius = HUDChrome::radius(theme, 2);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < Meter::kSegments; ++i) {
        const QRectF segment(row.left() + i * (width + gap), row.top(), width, row.height());
        const VColor colour = !meter.lit(i) ? VColor::lineWarm.opacity(0.15) : i >= 13 ? VColor::coral : VColor::gold;
        painter.setBrush(colour.color(theme.palette));
        painter.drawRoundedRect(segment, radius, radius);
    }
}

void HUDCard::paintLens(QPainter& painter, const QRectF& box) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    QRadialGradient gradient(box.center(), kLens / 2);
    gradient.setColorAt(0.08, VColor::violet.opacity(0.25).color(theme.palette));
    gradient.setColorAt(1, HUDChrome::ink.color(theme.palette));
    QPainterPath circle;
    circle.addEllipse(box);
    ThemePainting::softShadow(painter, circle, VColor::gold.opacity(0.35).color(theme.palette), 9);
    painter.fillPath(circle, gradient);
    if (!content_.lensPicture.isNull()) {
        // The picture fills the lens, mirrored as the user sees themselves.
        const QSizeF picture = content_.lensPicture.size();
        const double scale = std::max(box.width() / picture.width(), box.height() / picture.height());
        const QSizeF shown(box.width() / scale, box.height() / scale);
        const QRectF source(QPointF((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2),
                            shown);
        painter.save();
        painter.setClipPath(circle);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(box.center());
        painter.scale(-1, 1);
        painter.translate(-box.center());
        painter.drawImage(box, content_.lensPicture, source);
        painter.restore();
    }
    // Scan lines over the glass.
    painter.save();
    painter.setClipPath(circle);
    QColor line(255, 255, 255, 14);
    painter.setPen(QPen(line, 1));
    for (double y = box.top(); y < box.bottom(); y += 3) painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    painter.restore();
    if (content_.lensPicture.isNull())
        SymbolRegistry::paint(painter, box.adjusted(15, 15, -15, -15),
                              *content_.lens ? QStringLiteral("camera") : QStringLiteral("camera.slash"),
                              HUDChrome::muted.color(theme.palette));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(VColor::gold.color(theme.palette), 1.5));
    painter.drawEllipse(box.adjusted(0.75, 0.75, -0.75, -0.75));
}

} // namespace vistrel
