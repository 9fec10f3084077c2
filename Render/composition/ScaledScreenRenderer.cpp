#include "Render/composition/ScaledScreenRenderer.h"

#include <QPainter>

namespace vistrel {

namespace {

QRect fitted(QSize picture, QRect box) {
    const QSize size = picture.scaled(box.size(), Qt::KeepAspectRatio);
    return {box.x() + (box.width() - size.width()) / 2, box.y() + (box.height() - size.height()) / 2,
            size.width(), size.height()};
}

} // namespace

QImage ScaledScreenRenderer::render(const QImage& screen, const QImage* camera, double) const {
    QImage frame(canvas_, QImage::Format_ARGB32_Premultiplied);
    if (frame.isNull()) return frame;
    frame.fill(Qt::black);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(fitted(screen.size(), frame.rect()), screen);
    if (camera && !camera->isNull()) {
        const QRect quarter(canvas_.width() / 2, canvas_.height() / 2, canvas_.width() / 2,
                            canvas_.height() / 2);
        painter.drawImage(fitted(camera->size(), quarter), *camera);
    }
    return frame;
}

std::shared_ptr<const OutputFrameRenderer> makeDefaultFrameRenderer(const RenderSceneInputs&, QSize canvas) {
    return std::make_shared<ScaledScreenRenderer>(canvas);
}

} // namespace vistrel
