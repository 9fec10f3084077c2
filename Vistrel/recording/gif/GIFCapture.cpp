#include "Vistrel/recording/gif/GIFCapture.h"

#include "Render/export/ExportProgress.h"
#include "VistrelCore/support/UserFacingError.h"
#include "Render/export/Exporter.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>

namespace vistrel {

GIFCapture::GIFCapture(Services services, QObject* parent) : QObject(parent), s_(std::move(services)) {}

void GIFCapture::toast(const QString& message, Tone tone, double seconds) const {
    if (s_.toast) s_.toast(message, tone, seconds);
}

void GIFCapture::start() {
    if (s_.recorder.isTakeRunning() || saved_ || !s_.selectArea) {
        if (s_.beep) s_.beep();
        return;
    }
    QPointer<GIFCapture> self(this);
    s_.selectArea([self](std::optional<CaptureTarget> area) {
        if (self && area) self->record(*area);
    });
}

void GIFCapture::record(const CaptureTarget& area) {
    RecordingController& recorder = s_.recorder;
    // The area was chosen while nothing ran; a take started meanwhile keeps its options.
    if (recorder.isTakeRunning() || saved_) return;
    recorder.settleOptions();
    saved_ = Saved{recorder.options, recorder.showTeleprompter};
    recorder.options.target = area;
    recorder.options.cameraID.reset();
    recorder.options.microphoneID.reset();
    recorder.options.systemAudio = false;
    recorder.options.frameRate = kFrameRate;
    recorder.showTeleprompter = false;
    recorder.takeLimit = kTakeLimitSeconds;
    recorder.takeKind = RecordingController::TakeKind::gif;
    QPointer<GIFCapture> self(this);
    recorder.finishOverride = [self](const ProjectPackage& package) {
        if (self) self->makeGIF(package);
    };
    // The user's options come back once the take is over, however it ended.
    idleWatch_ = connect(&recorder, &RecordingController::stateChanged, this,
                         [this](const RecordingController::State& state) {
                             if (state.phase == RecordingController::Phase::idle) restore();
                         });
    recorder.start();
    if (!recorder.isTakeRunning()) restore();
}

void GIFCapture::restore() {
    disconnect(idleWatch_);
    RecordingController& recorder = s_.recorder;
    recorder.takeLimit.reset();
    recorder.takeKind = RecordingController::TakeKind::video;
    recorder.finishOverride = {};
    if (saved_) {
        recorder.options = saved_->options;
        recorder.showTeleprompter = saved_->teleprompter;
    }
    saved_.reset();
}

QString GIFCapture::destination(const ProjectPackage& package, const QString& projectName) {
    QString name = projectName;
    name.replace(u'/', u'-').replace(u':', u'.');
    if (name.isEmpty()) name = QStringLiteral("Recording");
    return QDir(package.url).filePath(QStringLiteral("exports/") + name + QStringLiteral(".gif"));
}

ExportSettings GIFCapture::exportSettings(int pixelWidth, int pixelHeight) {
    const int width = std::max(pixelWidth, 1);
    const int height = std::max(pixelHeight, 1);
    return {ExportSettings::Format::gif, ExportSettings::Codec::h264,
            std::min(std::max(std::min(width, height), 144), 1080), 15, std::min(width, 800), 15};
}

void GIFCapture::prepareForGIF(Project& project) {
    project.updateLook([](Look& look) {
        look.edgeToEdge = true;
        look.aspect = AspectRatio::source;
        look.camera.visible = false;
        look.motionBlur = false;
    });
    project.autoZoom.enabled = false;
    project.timeline.zooms.clear();
    project.timeline.layouts.clear();
    if (!project.tags.contains(tag)) project.tags.append(tag);
}

void GIFCapture::copyToClipboard(const QString& path) {
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())});
    const QFileInfo info(path);
    if (info.exists() && info.size() <= kClipboardBytes) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) data->setData(QStringLiteral("image/gif"), file.readAll());
    }
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void GIFCapture::makeGIF(const ProjectPackage& package) {
    if (s_.libraryChanged) s_.libraryChanged();
    toast(tr("Making your GIF…"), Tone::info, 60);
    QPointer<GIFCapture> self(this);
    QThreadPool::globalInstance()->start([self, package] {
        QString path;
        QString problem;
        try {
            Project project = package.load();
            prepareForGIF(project);
            package.save(project);
            path = destination(package, project.name);
            if (!QDir().mkpath(QFileInfo(path).path()))
                throw UserFacingError(tr("The folder “%1” couldn't be made.").arg(QFileInfo(path).path()));
            ExportProgress progress;
            const ExportSettings settings = exportSettings(project.capture.pixelWidth, project.capture.pixelHeight);
            path = Exporter::exportProject(project, package, settings, path, progress).path;
        } catch (const UserFacingError& error) {
            problem = error.description();
        } catch (const std::exception& error) {
            problem = QString::fromUtf8(error.what());
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, path, problem] {
                if (!self) return;
                if (!problem.isEmpty()) {
                    const QString message = tr("The GIF couldn't be made: %1").arg(problem);
                    if (self->s_.notice) self->s_.notice(message);
                    self->toast(message, Tone::problem, 5);
                    emit self->failed(message);
                    return;
                }
                copyToClipboard(path);
                if (self->s_.libraryChanged) self->s_.libraryChanged();
                self->toast(tr("GIF copied to the clipboard"), Tone::success, 2.6);
                emit self->finished(path);
            },
            Qt::QueuedConnection);
    });
}

} // namespace vistrel
