// A received project with its input log, drawn: frames at a few moments of a small canvas, so
// what the readers let through reaches the renderer's arithmetic and its pixel loops. The input
// is a JSON object with the document under "project" and the log under "inputs".

#include "FuzzSupport.h"

#include "Render/frame/FrameRenderer.h"
#include "Render/frame/RenderScene.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QImage>
#include <QJsonObject>

using namespace vistrel;

namespace {

// A screen picture with some detail, as a recording's frame would be.
const QImage& screenPicture() {
    static const QImage picture = [] {
        QImage image(96, 54, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 2, y * 4, (x ^ y) & 0xff));
        return image;
    }();
    return picture;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<QJsonValue> value = fuzz::json(data, size);
    if (!value || !value->isObject()) return 0;
    const QJsonObject object = value->toObject();
    try {
        const Project project = Project::fromJson(object.value(u"project"));
        const InputLog log = InputLog::fromJson(object.value(u"inputs")).value_or(InputLog::empty);
        // The recording's real length bounds the baked motion, as the editor and exports have it.
        RenderScene::Options options;
        options.mediaDurationSeconds = 4;
        options.hasCamera = false;
        const FrameRenderer renderer(RenderScene::make(project, QString(), log, options), QSize(64, 36));
        for (const double seconds : {0.0, 0.7, 1.9, 3.5})
            renderer.renderFrame(screenPicture(), std::nullopt, seconds);
    } catch (const UserFacingError&) {
    }
    return 0;
}
