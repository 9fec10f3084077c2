#include "Vistrel/studio/sheets/FrameShot.h"

#include "Vistrel/design/theme/UITesting.h"
#include "Vistrel/editor/EditorModel.h"

#include "Render/export/FrameImages.h"
#include "Render/frame/RenderScene.h"
#include "VistrelCore/assistant/NiloTime.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QBuffer>
#include <QDateTime>
#include <QPointer>

#include <algorithm>

namespace vistrel {

namespace {

// The largest short side a frame with the look is drawn at.
constexpr int kMaxShortSide = 4320;

// Each side of the recording as a frame is drawn from it: at least 2 pixels.
QSize recordedSize(const Project& project) {
    const auto side = [](std::int64_t pixels) { return int(std::clamp<std::int64_t>(pixels, 2, 1 << 20)); };
    return {side(project.capture.pixelWidth), side(project.capture.pixelHeight)};
}

// The short side of a frame drawn with the look: the recording's, at most kMaxShortSide.
int lookShortSide(const Project& project) {
    const QSize recorded = recordedSize(project);
    return std::min(std::min(recorded.width(), recorded.height()), kMaxShortSide);
}

struct Saved {
    QString package;
    QSize size;
};

} // namespace

FrameShot::Mode FrameShot::storedMode() {
    return standardSettingsSuite()->text(modeKey) == QStringLiteral("screenOnly") ? Mode::screenOnly
                                                                                    : Mode::withLook;
}

void FrameShot::storeMode(Mode mode) {
    standardSettingsSuite()->setText(modeKey, mode == Mode::screenOnly ? QStringLiteral("screenOnly")
                                                                       : QStringLiteral("withLook"));
}

QSize FrameShot::outputSize(const Project& project, Mode mode) {
    return mode == Mode::screenOnly ? recordedSize(project) : RenderScene::canvasSize(project, lookShortSide(project));
}

QString FrameShot::sizeText(const Project& project, Mode mode) {
    const QSize size = outputSize(project, mode);
    return tr("%1 × %2 px").arg(size.width()).arg(size.height());
}

QString FrameShot::modeDescription(Mode mode) {
    return mode == Mode::withLook ? tr("As the video shows it: wallpaper, zoom, camera and captions.")
                                  : tr("Just the recorded screen, at the recording's own resolution.");
}

void FrameShot::save(EditorModel& model, std::optional<Mode> chosen) {
    const Mode mode = chosen.value_or(storedMode());
    if (!isUITesting()) storeMode(mode);
    EditorDocument& document = model.document();
    if (document.loadError()) return;
    const double outputTime = model.playback().playhead();
    // On a card the recording time is the card's anchor.
    const double sourceTime = document.sourceTime(outputTime);
    const Project project = document.project();
    const ProjectPackage package = document.package();
    const QString title = (project.meta.title.isEmpty() ? project.name : project.meta.title);
    ShotSource source;
    source.projectID = project.id;
    source.projectName = project.name;
    source.projectPath = package.url;
    source.time = sourceTime;
    source.withLook = mode == Mode::withLook;
    // The texts name the moment as the user sees it, the edited time at the playhead; the shot
    // keeps the recording's time, which leads back to its source.
    const QString shownTime = NiloTime::text(outputTime);
    const QPointer<EditorModel> owner(&model);
    model.jobs().runJob<Saved>(
        tr("Saving the frame at %1…").arg(shownTime),
        [project, package, source, title, outputTime, shownTime, mode](const JobControl& control) {
            control.throwIfCancelled();
            const QImage frame = mode == Mode::screenOnly
                                     ? Exporter::sourceFrameImage(package, project, source.time, 0)
                                     : Exporter::frameImage(project, package, lookShortSide(project), outputTime);
            control.throwIfCancelled();
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (frame.isNull() || !frame.save(&buffer, "PNG"))
                throw UserFacingError(tr("Couldn't draw the frame at %1.").arg(shownTime));
            Shot shot;
            shot.title = tr("%1 at %2").arg(title, source.timeText());
            shot.created = QDateTime::currentDateTime();
            shot.capture = ShotCapture(ShotCaptureMode::fromVideo, 1, frame.width(), frame.height());
            shot.source = source;
            const ShotPackage saved = ShotStore::create(png, shot, ShotStore::folderURL());
            return Saved{saved.url, frame.size()};
        },
        [owner, shownTime](std::optional<Saved> saved) {
            if (!saved || !owner) return;
            owner->session().setMessage(tr("Saved the frame at %1 to Shots (%2 × %3).")
                                            .arg(shownTime)
                                            .arg(saved->size.width())
                                            .arg(saved->size.height()));
        });
}

} // namespace vistrel
