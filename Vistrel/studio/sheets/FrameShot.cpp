#include "Vistrel/studio/sheets/FrameShot.h"

#include "Vistrel/design/theme/UITesting.h"
#include "Vistrel/editor/EditorModel.h"

#include "Render/export/FrameImages.h"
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

struct Saved {
    QString package;
    QSize size;
    ShotSource source;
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
    const QPointer<EditorModel> owner(&model);
    model.jobs().runJob<Saved>(
        tr("Saving the frame at %1…").arg(ShotSource{.time = outputTime}.timeText()),
        [project, package, source, title, outputTime, mode](const JobControl& control) {
            control.throwIfCancelled();
            const int shortSide = int(std::clamp<std::int64_t>(
                std::min(project.capture.pixelWidth, project.capture.pixelHeight), 2, kMaxShortSide));
            const QImage frame = mode == Mode::screenOnly
                                     ? Exporter::sourceFrameImage(package, project, source.time, 0)
                                     : Exporter::frameImage(project, package, shortSide, outputTime);
            control.throwIfCancelled();
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (frame.isNull() || !frame.save(&buffer, "PNG"))
                throw UserFacingError(tr("Couldn't draw the frame at %1.").arg(source.timeText()));
            Shot shot;
            shot.title = tr("%1 at %2").arg(title, source.timeText());
            shot.created = QDateTime::currentDateTime();
            shot.capture = ShotCapture(ShotCaptureMode::fromVideo, 1, frame.width(), frame.height());
            shot.source = source;
            const ShotPackage saved = ShotStore::create(png, shot, ShotStore::folderURL());
            return Saved{saved.url, frame.size(), source};
        },
        [owner](std::optional<Saved> saved) {
            if (!saved || !owner) return;
            owner->session().setMessage(tr("Saved the frame at %1 to Shots (%2 × %3).")
                                            .arg(saved->source.timeText())
                                            .arg(saved->size.width())
                                            .arg(saved->size.height()));
        });
}

} // namespace vistrel
