#include "Vistrel/design/controls/VThemedPreview.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "VistrelCore/look/theme/ThemePreviewRule.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace vistrel {

VThemedPreview::VThemedPreview(Painter paint, QWidget* parent) : QWidget(parent), paint_(std::move(paint)) {
    setObjectName(QStringLiteral("themed.preview"));
    setAttribute(Qt::WA_Hover);
}

void VThemedPreview::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    update();
}

void VThemedPreview::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    update();
}

bool VThemedPreview::isGrey() const {
    return ThemePreviewRule::isGrayscale(ThemeContext::of(this).theme(),
                                         active_ || highlighted_ || hasFocus() || hover_);
}

bool VThemedPreview::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        hover_ = event->type() == QEvent::HoverEnter;
        update();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void VThemedPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!isGrey()) {
        paint_(painter, rect(), this);
        return;
    }
    const qreal scale = devicePixelRatioF();
    QImage picture((QSizeF(size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    {
        QPainter offscreen(&picture);
        paint_(offscreen, rect(), this);
    }
    painter.drawImage(QPointF(0, 0), greyscale(picture, 1.06));
}

QImage greyscale(const QImage& image, double contrast) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb px = line[x];
            const int a = qAlpha(px);
            if (a == 0) continue;
            // Premultiplied channels: mid-grey scales with alpha too.
            const double mid = 127.5 * a / 255.0;
            const double luma = 0.2126 * qRed(px) + 0.7152 * qGreen(px) + 0.0722 * qBlue(px);
            const int v = std::clamp(int(std::lround((luma - mid) * contrast + mid)), 0, a);
            line[x] = qRgba(v, v, v, a);
        }
    }
    return result;
}

} // namespace vistrel
