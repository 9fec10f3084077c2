// The look operations of ShotEditorModel: the tilt rule and taking a project's look.
#include "Vistrel/shoteditor/ShotEditorModel.h"

#include "Render/frame/PackageImage.h"
#include "Render/shotimaging/ShotImaging.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {
constexpr qint64 kMaxBackgroundBytes = 80'000'000;

bool hasEffect(const ShotTilt& tilt) {
    return (tilt.position != AnglePosition::flat && tilt.depth >= 0.001) || tilt.reflection || std::abs(tilt.turn) >= 0.01;
}
} // namespace

void ShotEditorModel::editTilt(ShotLook& look, const std::function<void(ShotTilt&)>& change) {
    ShotTilt tilt = look.tilt.value_or(ShotTilt(AnglePosition::flat, ShotTilt::kDefaultDepth));
    change(tilt);
    look.tilt = hasEffect(tilt) ? std::optional(tilt) : std::nullopt;
}

std::optional<QString> ShotEditorModel::importBackgroundImage(const QString& path) const {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() < 1 || info.size() >= kMaxBackgroundBytes) return std::nullopt;
    if (!ShotImaging::pixelSize(path)) return std::nullopt;
    const QString extension = info.suffix().isEmpty() ? QStringLiteral("png") : info.suffix().toLower();
    const QString name = QStringLiteral("background-") +
                         QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toUpper() + u'.' + extension;
    if (!QFile::copy(path, package_.fileURL(name))) return std::nullopt;
    return name;
}

void ShotEditorModel::matchVideoAngle() {
    if (!shot_.source) return;
    const std::optional<ZoomAngle> angle = videoAngle();
    if (!angle) {
        setMessage(tr("The video this shot came from has no angled zooms."));
        return;
    }
    const Shot::LookLookup presets = presetLooks();
    stepWithoutMerging(tr("Match video angle"), [&angle, &presets](Shot& shot) {
        ShotLook look = shot.effectiveLook(presets).value_or(ShotLook());
        // Only the shot's own floor reflection stays; the rest is the video's.
        const bool reflection = look.tilt && look.tilt->reflection;
        const double depth = std::isfinite(angle->depth) ? std::clamp(angle->depth, 0.0, 1.0) : ShotTilt::kDefaultDepth;
        const bool tilts = (angle->position != AnglePosition::flat && depth >= 0.001) || reflection;
        look.tilt = tilts ? std::optional(ShotTilt(angle->position, depth, 0, reflection, true)) : std::nullopt;
        shot.look = look;
    });
}

void ShotEditorModel::useLook(const QString& projectFolder, const Project& project) {
    if (refuse()) return;
    const ShotLook current = shownLook();
    const Look& video = project.look();
    ShotLook look = ShotLook::fromVideoLook(video, std::nullopt, current.size);
    if (const auto* image = std::get_if<Background::Image>(&video.background.value); image && !video.edgeToEdge) {
        // The project names its picture as any project does: only what it may reach is copied.
        const std::optional<QString> file = PackageImage::resolve(projectFolder, image->path);
        const std::optional<QString> copied = file ? importBackgroundImage(*file) : std::nullopt;
        look.background = copied ? Background::image(*copied) : Background::none();
    }
    look.watermark = current.watermark;
    stepWithoutMerging(QStringLiteral("Same look as ") + project.name, [&look](Shot& shot) { shot.look = look; });
    setMessage(tr("Using the look of “%1”.").arg(project.name));
}

} // namespace vistrel
