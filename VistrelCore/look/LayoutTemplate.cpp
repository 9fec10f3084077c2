#include "VistrelCore/look/LayoutTemplate.h"

#include "VistrelCore/look/Look.h"

namespace vistrel {

const std::vector<LayoutTemplate>& LayoutTemplate::builtIn() {
    using Layout = LayoutSegment::Layout;
    using Shape = CameraStyle::Shape;
    using Anchor = CameraStyle::Anchor;
    static const std::vector<LayoutTemplate> templates = {
        {QStringLiteral("youtube-tutorial"), QStringLiteral("YouTube tutorial"),
         QStringLiteral("16:9 · round camera bottom-right"), AspectRatio::r16x9, Layout::pictureInPicture,
         Shape::circle, Anchor::bottomRight, 0.22, 0.4, false, 0},
        {QStringLiteral("reels-camera-top"), QStringLiteral("Reels · camera top"),
         QStringLiteral("9:16 · camera above the screen"), AspectRatio::r9x16, Layout::sideBySide,
         Shape::roundedRect, Anchor::bottomRight, 0.22, 0.4, true, 0},
        {QStringLiteral("reels-camera-bottom"), QStringLiteral("Reels · camera bottom"),
         QStringLiteral("9:16 · screen above the camera"), AspectRatio::r9x16, Layout::sideBySide,
         Shape::roundedRect, Anchor::bottomRight, 0.22, 0.4, false, 0},
        {QStringLiteral("shorts-bubble"), QStringLiteral("Shorts · bubble"),
         QStringLiteral("9:16 · round camera top-centre"), AspectRatio::r9x16, Layout::pictureInPicture,
         Shape::circle, Anchor::topCenter, 0.3, 0.4, false, 0},
        {QStringLiteral("linkedin-split"), QStringLiteral("LinkedIn split"),
         QStringLiteral("1:1 · screen left, camera right"), AspectRatio::r1x1, Layout::sideBySide,
         Shape::roundedRect, Anchor::bottomRight, 0.22, 0.38, false, 0},
        {QStringLiteral("talking-head-intro"), QStringLiteral("Talking-head intro"),
         QStringLiteral("16:9 · 5 s full camera, then bubble"), AspectRatio::r16x9, Layout::pictureInPicture,
         Shape::circle, Anchor::bottomRight, 0.22, 0.4, false, 5.0},
        {QStringLiteral("product-demo"), QStringLiteral("Product demo"),
         QStringLiteral("16:9 · screen only, no camera"), AspectRatio::r16x9, Layout::screenOnly,
         Shape::circle, Anchor::bottomRight, 0.22, 0.4, false, 0},
    };
    return templates;
}

const LayoutTemplate* LayoutTemplate::builtIn(const QString& id) {
    for (const LayoutTemplate& entry : builtIn())
        if (entry.id == id) return &entry;
    return nullptr;
}

void LayoutTemplate::applyTo(Look& look) const {
    look.aspect = aspect;
    CameraStyle& camera = look.camera;
    camera.visible = layout != LayoutSegment::Layout::screenOnly;
    camera.shape = shape;
    camera.size = size;
    camera.anchor = anchor;
    camera.customCenter.reset();
    camera.defaultLayout = layout;
    camera.splitRatio = splitRatio;
    camera.splitCameraFirst = splitCameraFirst;
}

} // namespace vistrel
