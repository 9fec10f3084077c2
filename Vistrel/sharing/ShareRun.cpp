#include "Vistrel/sharing/ShareRun.h"

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/platform/Keychain.h"
#include "Vistrel/shotlibrary/PrivateTempFolder.h"

#include "Render/export/CaptionFiles.h"
#include "Render/export/Exporter.h"
#include "Render/export/FrameImages.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextBoundaryFinder>
#include <QThreadPool>
#include <QUuid>

namespace vistrel {

namespace {

ShareRun::Renderer exporterRender() {
    return [](const Project& project, const ProjectPackage& package, const QString& destination,
              const std::function<void(double)>& progress, std::stop_token stop) {
        ExportProgress reporter(progress);
        Exporter::exportProject(project, package,
                                ExportSettings(ExportSettings::Format::mp4, ExportSettings::Codec::h264, 1080, 60, 960, 15),
                                destination, reporter, std::move(stop));
    };
}

// The frame a little into the video (half its length, at most 1 s), 720 on its short side.
std::optional<QByteArray> framePoster(const Project& project, const ProjectPackage& package) {
    try {
        const double at = std::min(0.5 * project.timeMap().outputDuration(), 1.0);
        const QImage frame = Exporter::frameImage(project, package, 720, at);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (frame.isNull() || !frame.save(&buffer, "JPEG", 80)) return std::nullopt;
        return jpeg;
    } catch (const std::exception&) {
        return std::nullopt; // a video without a poster still goes up
    }
}

// The captions as WebVTT, written through a file of our own folder that is gone at once.
std::optional<QByteArray> vttCaptions(const Project& project) {
    try {
        const QString path = PrivateTempFolder::folder(QStringLiteral("share")) + QStringLiteral("/vistrel-") +
                             QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".vtt");
        std::optional<QByteArray> captions;
        try {
            Exporter::captionText(project, true, std::nullopt, path);
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) captions = file.readAll();
        } catch (const std::exception&) {
        }
        QFile::remove(path);
        return captions;
    } catch (const std::exception&) {
        return std::nullopt; // no private folder: the video goes up without captions
    }
}

int perceivedLength(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

bool hasCaptionTrackIn(const Project& project) {
    return project.transcript.has_value() && !project.captions.burnIn;
}

} // namespace

QString ShareRun::consentKey(Destination destination) {
    return destination == Destination::vistrel ? QStringLiteral("share.consented.vistrel")
                                               : QStringLiteral("share.consented.bucket");
}

QString ShareRun::title(Destination destination) {
    return destination == Destination::vistrel ? tr("Vistrel link") : tr("My storage");
}

CloudUpload::Options ShareRun::uploadOptions(const LinkOptions& options) {
    return {.title = options.title,
            .workspaceID = options.workspaceID,
            .teamOnly = options.workspaceID.has_value() && options.teamOnly,
            .password = options.usePassword ? std::optional<QString>(options.password) : std::nullopt,
            .expiresInDays = options.expiryDays != 0 ? std::optional<int>(options.expiryDays) : std::nullopt,
            .allowComments = options.allowComments,
            .allowDownload = options.allowDownload};
}

ShareRun::ShareRun(EditorModel& model, Environment environment, QObject* parent)
    : QObject(parent), model_(model), environment_(std::move(environment)) {
    if (!environment_.settings) environment_.settings = standardSettingsSuite();
    if (!environment_.render) environment_.render = exporterRender();
    if (!environment_.copy)
        environment_.copy = [](const QString& text) {
            if (QClipboard* clipboard = QGuiApplication::clipboard()) {
                clipboard->clear();
                clipboard->setText(text);
            }
        };
    if (!environment_.cloud) environment_.cloud = &VistrelCloud::shared();
    if (!environment_.poster) environment_.poster = framePoster;
    if (environment_.settings->text(destinationKey) == QStringLiteral("My storage")) destination_ = Destination::bucket;
    // The sheet opens on a destination a share can go to: the remembered one, unless only the
    // other is set up. The choice stays remembered until the user makes another.
    const bool signedIn = environment_.cloud->me().has_value();
    if (destination_ == Destination::vistrel && !signedIn && isStorageReady()) destination_ = Destination::bucket;
    else if (destination_ == Destination::bucket && signedIn && !isStorageReady()) destination_ = Destination::vistrel;
    for (const Destination destination : {Destination::vistrel, Destination::bucket})
        consented_[size_t(destination)] = environment_.settings->flag(consentKey(destination));
    connect(environment_.cloud, &VistrelCloud::meChanged, this, &ShareRun::changed);
}

ShareRun::~ShareRun() {
    close();
}

ShareSettings ShareRun::settings() const {
    return ShareSettings::load(*environment_.settings);
}

void ShareRun::setDestination(Destination destination) {
    if (destination == destination_) return;
    destination_ = destination;
    environment_.settings->setText(destinationKey, destination == Destination::vistrel ? QStringLiteral("Vistrel link")
                                                                                       : QStringLiteral("My storage"));
    emit changed();
}

void ShareRun::appear() {
    const Project& project = model_.document().project();
    linkOptions_.title = !project.meta.title.isEmpty()
                             ? project.meta.title
                             : QFileInfo(model_.document().package().url).completeBaseName();
    linkOptions_.includeCaptions = hasCaptionTrackIn(project);
    environment_.cloud->refresh();
    emit changed();
}

bool ShareRun::hasCaptionTrack() const {
    return hasCaptionTrackIn(model_.document().project());
}

void ShareRun::setLinkOptions(LinkOptions options) {
    if (!options.workspaceID) options.teamOnly = false;
    linkOptions_ = std::move(options);
    emit changed();
}

bool ShareRun::canStart() const {
    if (!consented() || isBusy() || !isReady()) return false;
    return destination_ != Destination::vistrel || !linkOptions_.usePassword ||
           perceivedLength(linkOptions_.password) >= shortestPassword;
}

bool ShareRun::isReady() const {
    if (destination_ == Destination::vistrel) return environment_.cloud->me().has_value();
    return isStorageReady();
}

bool ShareRun::isStorageReady() const {
    if (!environment_.keychain) return false;
    if (!ready_)
        ready_ = settings().isConfigured([this] { return environment_.keychain->read(ShareSettings::secretAccount); });
    return *ready_;
}

void ShareRun::recheckStorage() {
    ready_.reset();
    emit changed();
}

QString ShareRun::primaryTitle() const {
    if (canRetry()) return tr("Retry");
    return destination_ == Destination::vistrel ? tr("Create link") : tr("Upload");
}

void ShareRun::setConsented(bool on) {
    if (consented() == on) return;
    consented_[size_t(destination_)] = on;
    emit changed();
}

void ShareRun::setExpirySeconds(double seconds) {
    expirySeconds_ = seconds;
    emit changed();
}

void ShareRun::setPhase(Phase phase) {
    phase_ = phase;
    emit changed();
}

void ShareRun::start() {
    if (!canStart()) return;
    environment_.settings->setText(consentKey(destination_), QStringLiteral("true"));
    const Project current = model_.document().project();
    const Project project = current.withVersion(current.currentVersion());
    const ProjectPackage package = model_.document().package();
    // Later edits in the sheet leave a running share as it started.
    const Snapshot snapshot{.destination = destination_,
                            .expirySeconds = expirySeconds_,
                            .captions = linkOptions_.includeCaptions && hasCaptionTrackIn(project),
                            .upload = uploadOptions(linkOptions_)};
    const int run = ++runs_;
    link_ = QUrl();
    message_.clear();
    progress_ = 0;
    if (!rendered_.isEmpty() && QFile::exists(rendered_)) {
        setPhase(Phase::uploading);
        return upload(rendered_, project, package, snapshot);
    }
    rendered_.clear();
    QString path;
    try {
        path = PrivateTempFolder::folder(QStringLiteral("share")) + QStringLiteral("/vistrel-share-") +
               QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".mp4");
    } catch (const std::exception& error) {
        message_ = describe(error);
        return setPhase(Phase::failed);
    }
    setPhase(Phase::rendering);
    render_.emplace();
    const std::stop_token stop = render_->get_token();
    QPointer<ShareRun> self(this);
    QThreadPool::globalInstance()->start([self, run, project, package, path, snapshot, stop, render = environment_.render] {
        std::optional<QString> failure;
        bool cancelled = false;
        try {
            render(project, package, path,
                   [self, run](double fraction) {
                       QMetaObject::invokeMethod(
                           qApp,
                           [self, run, fraction] {
                               if (!self || self->runs_ != run || self->phase_ != Phase::rendering) return;
                               self->progress_ = fraction;
                               emit self->changed();
                           },
                           Qt::QueuedConnection);
                   },
                   stop);
        } catch (const CancellationError&) {
            cancelled = true;
        } catch (const std::exception& error) {
            failure = describe(error);
        }
        if (stop.stop_requested()) cancelled = true;
        QMetaObject::invokeMethod(
            qApp,
            [self, run, project, package, path, snapshot, failure, cancelled] {
                if (!self || self->runs_ != run || !self->visible_) {
                    QFile::remove(path);
                    return;
                }
                self->render_.reset();
                if (cancelled) {
                    self->finish(false, path);
                    return self->setPhase(Phase::idle);
                }
                if (failure) {
                    self->finish(false, path);
                    self->message_ = *failure;
                    return self->setPhase(Phase::failed);
                }
                self->progress_ = 0;
                self->setPhase(Phase::uploading);
                self->upload(path, project, package, snapshot);
            },
            Qt::QueuedConnection);
    });
}

void ShareRun::upload(const QString& renderPath, const Project& project, const ProjectPackage& package,
                      const Snapshot& snapshot) {
    uploading_ = renderPath;
    if (snapshot.destination == Destination::bucket) return uploadToStorage(renderPath, project, snapshot.expirySeconds);
    // The poster and captions are made off the main thread; a cancel meanwhile keeps the render.
    const int run = runs_;
    render_.emplace();
    const std::stop_token stop = render_->get_token();
    QPointer<ShareRun> self(this);
    QThreadPool::globalInstance()->start([self, run, project, package, renderPath, snapshot, stop,
                                          poster = environment_.poster] {
        const std::optional<QByteArray> frame = poster(project, package);
        const std::optional<QByteArray> captions = snapshot.captions ? vttCaptions(project) : std::nullopt;
        QMetaObject::invokeMethod(
            qApp,
            [self, run, renderPath, snapshot, stop, frame, captions] {
                if (!self || self->runs_ != run || !self->visible_) {
                    QFile::remove(renderPath);
                    return;
                }
                self->render_.reset();
                if (stop.stop_requested()) {
                    self->finish(true, renderPath);
                    return self->setPhase(Phase::idle);
                }
                self->uploadToCloud(renderPath, snapshot.upload, frame, captions);
            },
            Qt::QueuedConnection);
    });
}

void ShareRun::uploadToCloud(const QString& renderPath, const CloudUpload::Options& options,
                             const std::optional<QByteArray>& poster, const std::optional<QByteArray>& captions) {
    auto* upload = new CloudUpload(*environment_.cloud, environment_.cloudWait, this);
    cloudUpload_ = upload;
    connect(upload, &CloudUpload::progressed, this, [this](double fraction) {
        progress_ = fraction;
        emit changed();
    });
    connect(upload, &CloudUpload::succeeded, this, [this, upload, renderPath](const cloud::Video& video) {
        upload->deleteLater();
        finish(false, renderPath);
        link_ = video.url;
        setPhase(Phase::done);
        copyLink();
    });
    connect(upload, &CloudUpload::failed, this, [this, upload, renderPath](const cloud::CloudError& error) {
        upload->deleteLater();
        finish(true, renderPath);
        message_ = error.message;
        setPhase(Phase::failed);
    });
    connect(upload, &CloudUpload::cancelled, this, [this, upload, renderPath] {
        upload->deleteLater();
        finish(true, renderPath);
        setPhase(Phase::idle);
    });
    upload->start(renderPath, options, poster, captions);
}

void ShareRun::uploadToStorage(const QString& renderPath, const Project& project, double expirySeconds) {
    if (!environment_.keychain) return;
    auto* upload = new ShareUpload(*environment_.settings, *environment_.keychain, environment_.upload, this);
    upload_ = upload;
    connect(upload, &ShareUpload::progressed, this, [this](double fraction) {
        progress_ = fraction;
        emit changed();
    });
    connect(upload, &ShareUpload::succeeded, this, [this, upload, renderPath](const QUrl& link) {
        upload->deleteLater();
        finish(false, renderPath);
        link_ = link;
        setPhase(Phase::done);
        copyLink();
    });
    connect(upload, &ShareUpload::failed, this, [this, upload, renderPath](const QString& description) {
        upload->deleteLater();
        finish(true, renderPath);
        message_ = description;
        setPhase(Phase::failed);
    });
    connect(upload, &ShareUpload::cancelled, this, [this, upload, renderPath] {
        upload->deleteLater();
        finish(true, renderPath);
        setPhase(Phase::idle);
    });
    upload->start(renderPath, project, expirySeconds);
}

// A finished render stays for another try while the sheet is open; otherwise it goes.
void ShareRun::finish(bool keepRendered, const QString& renderPath) {
    uploading_.clear();
    if (keepRendered && visible_) {
        rendered_ = renderPath;
        return;
    }
    QFile::remove(renderPath);
    rendered_.clear();
}

void ShareRun::cancel() {
    if (render_) render_->request_stop();
    if (upload_) upload_->cancel();
    if (cloudUpload_) cloudUpload_->cancel();
}

void ShareRun::close() {
    if (!visible_) return;
    visible_ = false;
    if (render_) {
        render_->request_stop();
        render_.reset();
        ++runs_; // the render's answer deletes its file when it arrives
    }
    // An upload stopped here never finishes, so its render goes now.
    if ((upload_ || cloudUpload_) && !uploading_.isEmpty()) QFile::remove(uploading_);
    uploading_.clear();
    if (upload_) {
        ShareUpload* upload = upload_;
        upload_ = nullptr;
        upload->disconnect(this);
        delete upload; // drops the request in flight and aborts a multipart upload
    }
    if (cloudUpload_) {
        CloudUpload* upload = cloudUpload_;
        cloudUpload_ = nullptr;
        upload->disconnect(this);
        delete upload; // stops the request in flight and deletes the half-made video
    }
    discardRendered();
    if (phase_ == Phase::rendering || phase_ == Phase::uploading) phase_ = Phase::idle;
}

void ShareRun::discardRendered() {
    if (!rendered_.isEmpty()) QFile::remove(rendered_);
    rendered_.clear();
}

void ShareRun::copyLink() const {
    if (link_.isValid()) environment_.copy(link_.toString(QUrl::FullyEncoded));
}

} // namespace vistrel
