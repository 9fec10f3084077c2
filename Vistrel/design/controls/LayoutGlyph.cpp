#include "Vistrel/design/controls/LayoutGlyph.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"

#include <QPainter>

namespace vistrel {

namespace {

constexpr double kStripMaxWidth = 9;
constexpr double kStripMaxHeight = 7;
constexpr double kStackGap = 2;
constexpr double kDot = 8;
constexpr double kFigure = 11;

} // namespace

LayoutGlyph::LayoutGlyph(LayoutSegment::Layout layout, bool cameraFirst, bool vertical, QWidget* parent)
    : QWidget(parent), layout_(layout), cameraFirst_(cameraFirst), vertical_(vertical) {
    setFixedSize(kSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LayoutGlyph::setGlyph(LayoutSegment::Layout layout, bool cameraFirst, bool vertical) {
    layout_ = layout;
    cameraFirst_ = cameraFirst;
    vertical_ = vertical;
    update();
}

LayoutGlyph::Blocks LayoutGlyph::blocks(LayoutSegment::Layout layout, bool cameraFirst, bool vertical) {
    const QRectF frame(QPointF(0, 0), QSizeF(kSize));
    const QRectF inset4 = frame.adjusted(4, 4, -4, -4);
    switch (layout) {
    case LayoutSegment::Layout::pictureInPicture:
        return {inset4, QRectF(frame.right() - 2 - kDot, frame.bottom() - 2 - kDot, kDot, kDot)};
    case LayoutSegment::Layout::screenOnly:
        return {inset4, {}};
    case LayoutSegment::Layout::cameraOnly:
        return {{},
                QRectF(frame.center().x() - kFigure / 2, frame.center().y() - kFigure / 2, kFigure, kFigure)};
    case LayoutSegment::Layout::sideBySide: {
        const QRectF stack = frame.adjusted(3, 3, -3, -3);
        if (vertical) {
            const double strip = std::min(kStripMaxHeight, stack.height());
            const QRectF camera(stack.left(), cameraFirst ? stack.top() : stack.bottom() - strip,
                                stack.width(), strip);
            const QRectF screen(stack.left(), cameraFirst ? camera.bottom() + kStackGap : stack.top(),
                                stack.width(), stack.height() - strip - kStackGap);
            return {screen, camera};
        }
        const double strip = std::min(kStripMaxWidth, stack.width());
        const QRectF camera(cameraFirst ? stack.left() : stack.right() - strip, stack.top(), strip,
                            stack.height());
        const QRectF screen(cameraFirst ? camera.right() + kStackGap : stack.left(), stack.top(),
                            stack.width() - strip - kStackGap, stack.height());
        return {screen, camera};
    }
    }
    return {};
}

void LayoutGlyph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(ThemeMetrics::kDisabledOpacity); // dims with a disabled choice
    if (layoutDirection() == Qt::RightToLeft) {
        painter.translate(width(), 0);
        painter.scale(-1, 1);
    }
    const QColor muted = ThemeContext::color(this, VColor::muted);
    const QColor violet = ThemeContext::color(this, VColor::violet);
    ThemePainting::face(painter, QRectF(QPointF(0, 0), QSizeF(kSize)), ThemeMetrics::radius(this, 3),
                     Qt::transparent, muted, 1);
    const Blocks b = blocks(layout_, cameraFirst_, vertical_);
    const double blockRadius = ThemeMetrics::radius(this, 1);
    if (!b.screen.isEmpty())
        ThemePainting::face(painter, b.screen, blockRadius, ThemeContext::color(this, VColor::muted.opacity(0.5)),
                         Qt::transparent, 0);
    switch (layout_) {
    case LayoutSegment::Layout::pictureInPicture:
        painter.setPen(Qt::NoPen);
        painter.setBrush(violet);
        painter.drawEllipse(b.camera);
        break;
    case LayoutSegment::Layout::cameraOnly:
        SymbolRegistry::paint(painter, b.camera, QStringLiteral("person.fill"), muted);
        break;
    case LayoutSegment::Layout::sideBySide:
        ThemePainting::face(painter, b.camera, blockRadius, violet, Qt::transparent, 0);
        break;
    case LayoutSegment::Layout::screenOnly:
        break;
    }
}

} // namespace vistrel
