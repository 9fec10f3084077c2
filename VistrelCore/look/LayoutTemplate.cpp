#include "VistrelCore/look/LayoutTemplate.h"

#include "VistrelCore/project/Project.h"

namespace vistrel {
namespace {

using Layout = LayoutSegment::Layout;
using Shape = CameraStyle::Shape;
using Anchor = CameraStyle::Anchor;

struct TemplateRow {
    const char* id;
    const char* name;
    const char* summary;
    AspectRatio aspect;
    Layout layout;
    Shape shape;
    Anchor anchor;
    double size;
    double splitRatio;
    bool splitCameraFirst;
    double cameraIntro;
};

// Names and summaries separate their parts with " · " (a middle dot between blanks).
constexpr TemplateRow kRows[] = {
    {"youtube-tutorial", "YouTube tutorial", "16:9 \u00B7 round camera bottom-right", AspectRatio::r16x9,
     Layout::pictureInPicture, Shape::circle, Anchor::bottomRight, 0.22, 0.4, false, 0},
    {"reels-camera-top", "Reels \u00B7 camera top", "9:16 \u00B7 camera above the screen", AspectRatio::r9x16,
     Layout::sideBySide, Shape::roundedRect, Anchor::bottomRight, 0.22, 0.4, true, 0},
    {"reels-camera-bottom", "Reels \u00B7 camera bottom", "9:16 \u00B7 screen above the camera",
     AspectRatio::r9x16, Layout::sideBySide, Shape::roundedRect, Anchor::bottomRight, 0.22, 0.4, false, 0},
    {"shorts-bubble", "Shorts \u00B7 bubble", "9:16 \u00B7 round camera top-centre", AspectRatio::r9x16,
     Layout::pictureInPicture, Shape::circle, Anchor::topCenter, 0.3, 0.4, false, 0},
    {"linkedin-split", "LinkedIn split", "1:1 \u00B7 screen left, camera right", AspectRatio::r1x1,
     Layout::sideBySide, Shape::roundedRect, Anchor::bottomRight, 0.22, 0.38, false, 0},
    {"talking-head-intro", "Talking-head intro", "16:9 \u00B7 5 s full camera, then bubble",
     AspectRatio::r16x9, Layout::pictureInPicture, Shape::circle, Anchor::bottomRight, 0.22, 0.4, false, 5.0},
    {"product-demo", "Product demo", "16:9 \u00B7 screen only, no camera", AspectRatio::r16x9,
     Layout::screenOnly, Shape::circle, Anchor::bottomRight, 0.22, 0.4, false, 0},
};

std::vector<LayoutTemplate> makeBuiltIn() {
    std::vector<LayoutTemplate> templates;
    for (const TemplateRow& row : kRows)
        templates.push_back({QString::fromUtf8(row.id), QString::fromUtf8(row.name),
                             QString::fromUtf8(row.summary), row.aspect, row.layout, row.shape, row.anchor,
                             row.size, row.splitRatio, row.splitCameraFirst, row.cameraIntro});
    return templates;
}

} // namespace

const std::vector<LayoutTemplate>& LayoutTemplate::builtIn() {
    static const std::vector<LayoutTemplate> templates = makeBuiltIn();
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
    camera.visible = layout != Layout::screenOnly;
    camera.shape = shape;
    camera.size = size;
    camera.anchor = anchor;
    camera.customCenter.reset();
    camera.defaultLayout = layout;
    camera.splitRatio = splitRatio;
    camera.splitCameraFirst = splitCameraFirst;
}

bool LayoutTemplate::matches(const Project& project) const {
    const Look& look = project.look();
    if (look.aspect != aspect || look.camera.defaultLayout != layout) return false;
    switch (layout) {
    case Layout::sideBySide:
        return look.camera.splitCameraFirst == splitCameraFirst;
    case Layout::screenOnly:
    case Layout::cameraOnly:
        return true;
    case Layout::pictureInPicture:
        return look.camera.anchor == anchor && !look.camera.customCenter && look.camera.shape == shape;
    }
    return false;
}

size_t qHash(const LayoutTemplate& t, size_t seed) {
    return qHashMulti(seed, t.id, t.name, t.summary, static_cast<int>(t.aspect), static_cast<int>(t.layout),
                      static_cast<int>(t.shape), static_cast<int>(t.anchor), t.size + 0.0, t.splitRatio + 0.0,
                      t.splitCameraFirst, t.cameraIntro + 0.0);
}

} // namespace vistrel
