#include "Render/props/PropCanvas.h"

#include "Render/frame/FontMap.h"
#include "Render/imageops/DropShadow.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace vistrel {

PropCanvas::PropCanvas(QPainter& painter) : painter_(painter) {}

void PropCanvas::save() {
    painter_.save();
    saved_.push_back(state_);
}

void PropCanvas::restore() {
    if (saved_.empty()) return;
    painter_.restore();
    state_ = std::move(saved_.back());
    saved_.pop_back();
}

QPen PropCanvas::pen(const QColor& color, double lineWidth) const {
    QPen pen(color, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (!state_.dash.empty() && lineWidth > 0) {
        // QPen counts dash lengths in line widths.
        QList<qreal> pattern;
        for (double length : state_.dash)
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
    const QPainterPath devicePath = painter_.worldTransform().map(path);
    state_.clip = state_.clip ? state_.clip->intersected(devicePath) : devicePath;
}

void PropCanvas::draw(const std::function<void(QPainter&)>& paint) {
    auto* device = dynamic_cast<QImage*>(painter_.device());
    if ((!state_.shadow && !state_.clip) || !device) {
        paint(painter_);
        return;
    }
    // The drawing goes onto a layer of its own first, so that its shadow can be cast from its
    // alpha and laid beneath it, and the two cut out together by the clip.
    QImage layer(device->size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    FontMap::prepareForText(layer);
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHints(painter_.renderHints());
        layerPainter.setTransform(painter_.worldTransform());
        paint(layerPainter);
    }
    if (state_.shadow) {
        const Shadow& shadow = *state_.shadow;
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
    if (state_.clip) {
        QPainter clipPainter(&layer);
        clipPainter.setRenderHint(QPainter::Antialiasing);
        clipPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QImage mask(layer.size(), QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        {
            QPainter maskPainter(&mask);
            maskPainter.setRenderHint(QPainter::Antialiasing);
            maskPainter.fillPath(*state_.clip, Qt::white);
        }
        clipPainter.drawImage(QPointF(0, 0), mask);
    }
    painter_.save();
    painter_.resetTransform();
    painter_.drawImage(QPointF(0, 0), layer);
    painter_.restore();
}

} // namespace vistrel
