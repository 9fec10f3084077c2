#include "Vistrel/design/VThemedPreview.h"

#include "Vistrel/design/ThemeContext.h"
#include "VistrelCore/look/theme/ThemePreviewRule.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace vistrel {

VThemedPreview::VThemedPreview(QWidget* tile) : QGraphicsEffect(tile), m_tile(tile) {
    tile->installEventFilter(this);
}

VThemedPreview* VThemedPreview::install(QWidget* tile) {
    auto* effect = new VThemedPreview(tile);
    tile->setGraphicsEffect(effect);
    return effect;
}

void VThemedPreview::setActive(bool active) {
    if (m_active == active) return;
    m_active = active;
    update();
}

void VThemedPreview::setHighlighted(bool highlighted) {
    if (m_highlighted == highlighted) return;
    m_highlighted = highlighted;
    update();
}

bool VThemedPreview::isGrey() const {
    const bool focused = m_tile && m_tile->hasFocus();
    return ThemePreviewRule::isGrayscale(ThemeContext::of(m_tile).theme(), m_active || m_highlighted || focused || m_hover);
}

bool VThemedPreview::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
        m_hover = true;
        update();
        break;
    case QEvent::Leave:
        m_hover = false;
        update();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        break;
    default:
        if (event->type() == ThemeContext::themeChangedEvent()) update();
        break;
    }
    return QGraphicsEffect::eventFilter(watched, event);
}

void VThemedPreview::draw(QPainter* painter) {
    if (!isGrey()) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    const QTransform previous = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, greyscale(source.toImage(), 1.06));
    painter->setWorldTransform(previous);
}

QImage greyscale(const QImage& image, double contrast) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb px = line[x];
            const int a = qAlpha(px);
            if (a == 0) continue;
            // Rec. 709 luma of the premultiplied colour, then contrast about mid-grey (scaled by alpha).
            const double luma = 0.2126 * qRed(px) + 0.7152 * qGreen(px) + 0.0722 * qBlue(px);
            const int v = std::clamp(int(std::lround((luma - 127.5 * a / 255.0) * contrast + 127.5 * a / 255.0)), 0, a);
            line[x] = qRgba(v, v, v, a);
        }
    }
    return result;
}

} // namespace vistrel
