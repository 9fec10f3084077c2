#include "Render/props/PropCanvas.h"

#include "Render/frame/FontMap.h"
#include "Render/imageops/DropShadow.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace vistrel {

PropCanvas::PropCanvas(QPainter& painter) : m_painter(painter) {}

void PropCanvas::save() {
    m_painter.save();
    m_saved.push_back(m_state);
}

void PropCanvas::restore() {
    if (m_saved.empty()) return;
    m_painter.restore();
    m_state = std::move(m_saved.back());
    m_saved.pop_back();
}

QPen PropCanvas::pen(const QColor& color, double lineWidth) const {
    QPen pen(color, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (!m_state.dash.empty() && lineWidth > 0) {
        // QPen counts dash lengths in line widths.
        QList<qreal> pattern;
        for (double length : m_state.dash)
            pattern.append(std::max(length, 0.0) / lineWidth);
        if (pattern.size() % 2 == 1) { // an odd list repeats to pair dashes with gaps
            const QList<qreal> once = pattern;
            pattern.append(once);
        }
        pen.setDashPattern(pattern);
    }
    return pen;
}

void PropCanvas::fillPath(const QPainterPath& path, const QColor& color) {
    draw([&](QPainter& p) { p.fillPath(path, color); });
}

void PropCanvas::strokePath(const QPainterPath& path, const QColor& color, double lineWidth) {
    const QPen strokePen = pen(color, lineWidth);
    draw([&](QPainter& p) { p.strokePath(path, strokePen); });
}

void PropCanvas::clip(const QPainterPath& path) {
    const QPainterPath devicePath = m_painter.worldTransform().map(path);
    m_state.clip = m_state.clip ? m_state.clip->intersected(devicePath) : devicePath;
}

void PropCanvas::draw(const std::function<void(QPainter&)>& paint) {
    auto* device = dynamic_cast<QImage*>(m_painter.device());
    if ((!m_state.shadow && !m_state.clip) || !device) {
        paint(m_painter);
        return;
    }
    // The drawing goes onto a layer of its own first, so that its shadow can be cast from its
    // alpha and laid beneath it, and the two cut out together by the clip.
    QImage layer(device->size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    FontMap::prepareForText(layer);
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHints(m_painter.renderHints());
        layerPainter.setTransform(m_painter.worldTransform());
        paint(layerPainter);
    }
    if (m_state.shadow) {
        const Shadow& shadow = *m_state.shadow;
        const imageops::ShadowLayer shadowLayer{shadow.color, 1, std::max(shadow.blur, 0.0) / 2,
                                                QPointF(shadow.offset.x(), -shadow.offset.y())};
        QImage cast = imageops::dropShadow(layer, {&shadowLayer, 1});
        if (!cast.isNull()) {
            QPainter castPainter(&cast);
            castPainter.drawImage(QPointF(0, 0), layer);
            castPainter.end();
            layer = cast;
        }
    }
    if (m_state.clip) {
        QPainter clipPainter(&layer);
        clipPainter.setRenderHint(QPainter::Antialiasing);
        clipPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QImage mask(layer.size(), QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        {
            QPainter maskPainter(&mask);
            maskPainter.setRenderHint(QPainter::Antialiasing);
            maskPainter.fillPath(*m_state.clip, Qt::white);
        }
        clipPainter.drawImage(QPointF(0, 0), mask);
    }
    m_painter.save();
    m_painter.resetTransform();
    m_painter.drawImage(QPointF(0, 0), layer);
    m_painter.restore();
}

} // namespace vistrel
