#pragma once

#include "Render/frame/CameraPicture.h"
#include "Render/frame/PlanarPicture.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace vistrel {

// Draws one output frame of a project from the screen frame, the camera frame and the output
// time. The compositor calls render() from many threads at once, so implementations are
// immutable after construction (or lock their caches).
class OutputFrameRenderer {
public:
    virtual ~OutputFrameRenderer() = default;
    // `screen` is never null; `camera` is null when the frame has no camera picture. The result
    // is a premultiplied ARGB32 image of the canvas size the renderer was made for.
    virtual QImage render(const QImage& screen, const CameraPicture* camera, double outputSeconds) const = 0;
    // The frame without a camera picture drawn straight into a video stream's picture `out` (the
    // canvas's size) from the screen's decoded planes, where the frame allows it; false leaves
    // `out` untouched and the frame to render().
    virtual bool renderPlanar(const PlanarSource& screen, double outputSeconds, const PlanarPicture& out) const {
        Q_UNUSED(screen);
        Q_UNUSED(outputSeconds);
        Q_UNUSED(out);
        return false;
    }
    // Whether the renderer draws the person of the camera picture apart from their background,
    // so the compositor should hand it a person mask with each camera picture.
    virtual bool needsPersonMasks() const { return false; }
    // The power of two by which a screen picture of `screen` pixels may be handed over reduced at
    // `outputSeconds` (its device pixel ratio then 1 / reduction) for the frame to be drawn from
    // what it shows; a renderer that draws every pixel it is given answers 1.
    virtual int screenReduction(QSize screen, double outputSeconds) const {
        Q_UNUSED(screen);
        Q_UNUSED(outputSeconds);
        return 1;
    }
    // Whether the frames at the two output times, drawn from the same screen picture and
    // without a camera picture, are the same to the eye (the same bytes, or apart by a creep of
    // a fraction of a pixel): the compositor then draws the first only. May answer false for
    // frames that happen to be alike, never true for frames that differ visibly.
    virtual bool drawsAlike(double outputSeconds, double otherOutputSeconds) const {
        Q_UNUSED(outputSeconds);
        Q_UNUSED(otherOutputSeconds);
        return false;
    }
};

// What a project's render scene is made from: the project as drawn, its input log, its package
// folder (for images it names) and whether a camera lane survived the build.
struct RenderSceneInputs {
    Project project;
    InputLog log;
    QString packageDir;
    bool hasCamera = false;
};

// Makes the renderer of a scene for a canvas size.
using OutputFrameRendererFactory =
    std::function<std::shared_ptr<const OutputFrameRenderer>(const RenderSceneInputs& scene, QSize canvas)>;

} // namespace vistrel
