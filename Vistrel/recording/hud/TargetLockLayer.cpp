#include "Vistrel/recording/hud/TargetLockLayer.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/recording/hud/HUDChrome.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vistrel {

namespace {
constexpr double kBannerTop = 60;
constexpr int kDim = 56; // of 255
}

TargetLockLayer::TargetLockLayer(TargetLock& lock, QImage backdrop, QWidget* parent)
    : FloatingPanel(Level::screenSaver, parent), lock_(lock), backdrop_(std::move(backdrop)) {
    setObjectName(QStringLiteral("targetLockLayer"));
    setWindowTitle(tr("Target lock"));
    setKeyboard(Keyboard::accepted); // for Escape
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setAccessibleName(tr("Target lock. Move the pointer over a window. %1. Press Escape to cancel.")
                          .arg(lock.prompt()));
    ThemeContext::follow(this, ThemeScope::matched);
}

void TargetLockLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!backdrop_.isNull()) painter.drawImage(QRectF(rect()), backdrop_);
    painter.fillRect(rect(), QColor(0, 0, 0, kDim));
    if (const std::optional<TargetLock::Target>& hovered = lock_.current()) paintReticle(painter, *hovered);
    if (geometry().contains(QCursor::pos())) paintBanner(painter);
}

void TargetLockLayer::paintReticle(QPainter& painter, const TargetLock::Target& target) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QRectF frame = QRectF(target.frame.translated(-geometry().topLeft())).adjusted(1, 1, -1, -1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(frame, VColor::gold.opacity(0.06).color(theme.palette));
    painter.setPen(QPen(VColor::gold.opacity(0.55).color(theme.palette), 1));
    painter.drawRect(frame);
    painter.setPen(QPen(VColor::gold.color(theme.palette), 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(HUDChrome::cornerBrackets(frame, 28, 6));
    // The name chip at the top left, inside the frame.
    const QString label = tr("%1 — LOCK").arg(target.app.toUpper());
    const QFont font = ThemeFonts::labelFont(theme, 12, QFont::DemiBold);
    const QFontMetricsF metrics(font);
    const QRectF chip(frame.left() + 10, frame.top() + 10, metrics.horizontalAdvance(label) + 20, metrics.height() + 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VColor::gold.color(theme.palette));
    painter.drawRoundedRect(chip, HUDChrome::radius(theme, 6), HUDChrome::radius(theme, 6));
    painter.setFont(font);
    painter.setPen(HUDChrome::ink.color(theme.palette));
    painter.drawText(chip, Qt::AlignCenter, label);
    painter.restore();
}

void TargetLockLayer::paintBanner(QPainter& painter) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QFont font = ThemeFonts::labelFont(theme, 13, QFont::DemiBold);
    const QFontMetricsF metrics(font);
    const QString title = tr("TARGET LOCK");
    const QString cancel = tr("cancel");
    const QString key = QStringLiteral("Esc");
    const double gap = 10;
    const double keyWidth = HUDChrome::keyCapSize(key, theme).width();
    const double width = metrics.horizontalAdvance(title) + metrics.horizontalAdvance(lock_.prompt()) + keyWidth +
                         metrics.horizontalAdvance(cancel) + 3 * gap + 32;
    const double height = metrics.height() + 20;
    const QRectF banner((this->width() - width) / 2, kBannerTop, width, height);
    QPainterPath capsule;
    capsule.addRoundedRect(banner, height / 2, height / 2);
    HUDChrome::paintGlass(painter, capsule, banner, theme, HUDChrome::Brackets::none,
                          ThemeContext::reduceTransparency(this));
    painter.save();
    painter.setFont(font);
    double x = banner.left() + 16;
    const auto word = [&](const QString& text, const VColor& color) {
        painter.setPen(color.color(theme.palette));
        painter.drawText(QRectF(x, banner.top(), metrics.horizontalAdvance(text) + 1, height), Qt::AlignVCenter, text);
        x += metrics.horizontalAdvance(text) + gap;
    };
    word(title, VColor::gold);
    word(lock_.prompt(), HUDChrome::text);
    const QSizeF cap = HUDChrome::keyCapSize(key, theme);
    x += HUDChrome::paintKeyCap(painter, {x, banner.center().y() - cap.height() / 2}, key, theme) + gap;
    painter.setFont(font);
    word(cancel, HUDChrome::muted);
    painter.restore();
}

void TargetLockLayer::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) return lock_.lockHovered();
    if (event->button() == Qt::RightButton) return lock_.cancel();
    FloatingPanel::mousePressEvent(event);
}

void TargetLockLayer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return lock_.cancel();
    FloatingPanel::keyPressEvent(event);
}

} // namespace vistrel
