#include "Vistrel/sharing/ShareRun.h"

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/platform/Keychain.h"
#include "Vistrel/shotlibrary/PrivateTempFolder.h"

#include "Render/export/Exporter.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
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

} // namespace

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
    consented_ = environment_.settings->flag(consentKey);
}

ShareRun::~ShareRun() {
    close();
}

ShareSettings ShareRun::settings() const {
    return ShareSettings::load(*environment_.settings);
}

bool ShareRun::isReady() const {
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
    return canRetry() ? tr("Retry") : tr("Upload");
}

void ShareRun::setConsented(bool on) {
    if (consented_ == on) return;
    consented_ = on;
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
    environment_.settings->setText(consentKey, QStringLiteral("true"));
    const Project current = model_.document().project();
    const Project project = current.withVersion(current.currentVersion());
    const ProjectPackage package = model_.document().package();
    const int run = ++runs_;
    link_ = QUrl();
    message_.clear();
    progress_ = 0;
    if (!rendered_.isEmpty() && QFile::exists(rendered_)) {
        setPhase(Phase::uploading);
        return upload(rendered_, project);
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
    QThreadPool::globalInstance()->start([self, run, project, package, path, stop, render = environment_.render] {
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
            [self, run, project, path, failure, cancelled] {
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
                self->upload(path, project);
            },
            Qt::QueuedConnection);
    });
}

void ShareRun::upload(const QString& renderPath, const Project& project) {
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
    upload->start(renderPath, project, expirySeconds_);
}

// A finished render stays for another try while the sheet is open; otherwise it goes.
void ShareRun::finish(bool keepRendered, const QString& renderPath) {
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
}

void ShareRun::close() {
    if (!visible_) return;
    visible_ = false;
    if (render_) {
        render_->request_stop();
        render_.reset();
        ++runs_; // the render's answer deletes its file when it arrives
    }
    if (upload_) {
        ShareUpload* upload = upload_;
        upload_ = nullptr;
        upload->disconnect(this);
        delete upload; // drops the request in flight and aborts a multipart upload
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
