// The cursor, re-drawn from the input log at the smoothed position: faded when idle, in the
// look's theme or the recorded shape, squashed on each press and smeared when it moves fast.

#include "Render/frame/CursorPicture.h"
#include "Render/frame/FrameRenderer.h"

#include "Render/imageops/DirectionalBlur.h"
#include "VistrelCore/engine/MotionBaker.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr double kHiddenOpacity = 0.01;
constexpr double kBlurLookBack = 1.0 / 60;
constexpr double kLeastBlurDistance = 3; // canvas pixels per look-back
constexpr double kBlurShare = 0.3;       // of the distance
constexpr double kMaxBlurRadius = 14;

bool motionBlurred(const Look& look) {
    return look.cursor.motionBlur.value_or(look.motionBlur);
}

} // namespace

FrameDescription::Cursor FrameRenderer::cursorState(double t) const {
    const RenderScene& scene = *scene_;
    const CursorStyle& style = scene.project().look().cursor;
    const InputLog& log = scene.log();
    FrameDescription::Cursor state;
    state.opacity = MotionBaker::cursorOpacity(
        t, log.cursor, [&scene](double seconds) { return scene.lastClickTime(seconds); }, style);
    if (!(state.opacity > kHiddenOpacity)) return {};

    const auto& track = scene.cursor();
    state.position = track ? track->value(t) : std::nullopt;
    if (!state.position) state.position = log.cursorPosition(t);
    if (!state.position) return {};
    const auto click = scene.lastLeftClick(t);
    state.press =
        CursorPicture::pressScale(style.clickEffect, click ? std::optional(t - click->t) : std::nullopt);
    state.shapeID = log.cursorShapeID(t);
    if (motionBlurred(scene.project().look()) && track)
        state.before = track->value(std::max(t - kBlurLookBack, 0.0));
    return state;
}

QRectF FrameRenderer::PlacedCursor::area() const {
    return smearAt ? QRectF(QPointF(*smearAt), QSizeF(image.size())) : placement.mapRect(QRectF(image.rect()));
}

std::optional<FrameRenderer::PlacedCursor> FrameRenderer::placeCursor(const ScreenLayer& layer) const {
    const RenderScene& scene = *scene_;
    const Look& look = scene.project().look();
    const CursorStyle& style = look.cursor;
    const FrameDescription::Cursor state = cursorState(layer.seconds);
    if (!state.position) return std::nullopt;
    const QPointF pos = canvasPoint(*state.position, layer.zoomedScreen); // y up

    const auto& shapes = scene.cursorImages();
    const auto shape = shapes.constFind(state.shapeID);
    const auto picture = CursorPicture::choose(style, shape == shapes.constEnd() ? nullptr : &*shape,
                                               layer.pointScale, state.press);
    if (!picture) return std::nullopt;

    const CanvasSpace space{double(canvas_.height())};
    const QPointF tip = space.toImage(pos);
    const QTransform placement = QTransform::fromScale(picture->scale, picture->scale) *
                                 QTransform::fromTranslate(tip.x() - picture->hotspot.x() * picture->scale,
                                                           tip.y() - picture->hotspot.y() * picture->scale);

    // A fast pointer leaves a smear along its path; the smear needs the smoothed track.
    double distance = 0;
    QPointF movement;
    if (state.before) {
        movement = pos - canvasPoint(*state.before, layer.zoomedScreen);
        distance = std::hypot(movement.x(), movement.y());
    }
    if (!(distance > kLeastBlurDistance)) return PlacedCursor{picture->image, placement, state.opacity, std::nullopt};

    // The placed picture with room for the smear on every side, blurred over a clear ground so
    // the smear fades out to the true transparency at its edges. The smear reaches no further
    // than the blur's radius, however far the pointer jumped.
    const double radius = std::min(kBlurShare * distance, kMaxBlurRadius);
    const double room = std::ceil(radius) + 1;
    const QRect area =
        placement.mapRect(QRectF(picture->image.rect())).adjusted(-room, -room, room, room).toAlignedRect();
    QImage smear(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (smear.isNull()) return std::nullopt;
    smear.fill(Qt::transparent);
    {
        QPainter art(&smear);
        art.setRenderHint(QPainter::SmoothPixmapTransform);
        art.setTransform(placement * QTransform::fromTranslate(-area.x(), -area.y()));
        art.drawImage(QPointF(0, 0), picture->image);
    }
    // Image y runs downwards.
    smear = imageops::motionBlur(smear, std::atan2(-movement.y(), movement.x()), radius,
                                 imageops::EdgeMode::Transparent);
    return PlacedCursor{smear, {}, state.opacity, area.topLeft()};
}

void FrameRenderer::PlacedCursor::draw(QPainter& painter) const {
    painter.save();
    painter.setOpacity(opacity);
    if (smearAt) {
        painter.drawImage(*smearAt, image);
    } else {
        painter.setTransform(placement, true);
        painter.drawImage(QPointF(0, 0), image);
    }
    painter.restore();
}

void FrameRenderer::drawCursor(QPainter& painter, const ScreenLayer& layer) const {
    if (const std::optional<PlacedCursor> cursor = placeCursor(layer)) cursor->draw(painter);
}

} // namespace vistrel
