#include "Vistrel/shotlibrary/ShotVideoModel.h"

#include "Render/export/ExportResult.h"
#include "Render/shotimaging/ShotImaging.h"
#include "Render/shotimaging/ShotVideo.h"
#include "Vistrel/shotlibrary/ShotLibraryActions.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/shots/ShotFileError.h"
#include "VistrelCore/shots/ShotVideoPlan.h"
#include "VistrelCore/support/BackgroundWork.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QThreadPool>

#include <cmath>

namespace vistrel {

namespace {

constexpr double kDefaultLength = 8;

double heldLength(double seconds) {
    if (!std::isfinite(seconds)) return kDefaultLength;
    return std::clamp(seconds, ShotVideoPlan::kShortestLength, ShotVideoPlan::kLongestLength);
}

} // namespace

ShotVideoModel::ShotVideoModel(ShotPackage package, Shot shot, std::optional<QImage> original, Environment environment,
                               QObject* parent)
    : QObject(parent), package_(std::move(package)), shot_(std::move(shot)), original_(std::move(original)),
      environment_(std::move(environment)) {
    const auto read = [this](const QString& key) -> std::optional<QString> {
        return environment_.settings ? environment_.settings->text(key) : std::nullopt;
    };
    duration_ = storedDuration(read(durationKey));
    motion_ = storedMotion(read(motionKey));
    aspect_ = storedAspect(read(aspectKey));
    format_ = storedFormat(read(formatKey));
}

ShotVideoModel::~ShotVideoModel() {
    if (stop_) stop_->request_stop();
}

double ShotVideoModel::storedDuration(const std::optional<QString>& text) {
    bool ok = false;
    const double stored = text ? text->toDouble(&ok) : 0;
    if (!ok || !std::isfinite(stored) || stored <= 0) return kDefaultLength;
    return std::round(std::clamp(stored, ShotVideoPlan::kShortestLength, ShotVideoPlan::kLongestLength));
}

ShotVideoMotion ShotVideoModel::storedMotion(const std::optional<QString>& text) {
    return text ? enumFromText<ShotVideoMotion>(*text).value_or(ShotVideoMotion::steps) : ShotVideoMotion::steps;
}

ShotVideoAspect ShotVideoModel::storedAspect(const std::optional<QString>& text) {
    return text ? enumFromText<ShotVideoAspect>(*text).value_or(ShotVideoAspect::r16x9) : ShotVideoAspect::r16x9;
}

ShotVideoFormat ShotVideoModel::storedFormat(const std::optional<QString>& text) {
    return text ? enumFromText<ShotVideoFormat>(*text).value_or(ShotVideoFormat::mp4) : ShotVideoFormat::mp4;
}

void ShotVideoModel::store(const QString& key, const QString& value) {
    if (environment_.settings) environment_.settings->setText(key, value);
}

void ShotVideoModel::setDuration(double seconds) {
    if (seconds == duration_) return;
    duration_ = seconds;
    store(durationKey, QString::number(seconds));
    emit changed();
}

void ShotVideoModel::setMotion(ShotVideoMotion motion) {
    if (motion == motion_) return;
    motion_ = motion;
    store(motionKey, enumText(motion));
    emit changed();
}

void ShotVideoModel::setAspect(ShotVideoAspect aspect) {
    if (aspect == aspect_) return;
    aspect_ = aspect;
    store(aspectKey, enumText(aspect));
    emit changed();
}

void ShotVideoModel::setFormat(ShotVideoFormat format) {
    if (format == format_) return;
    format_ = format;
    store(formatKey, enumText(format));
    emit changed();
}

ShotVideoOptions ShotVideoModel::options() const { return {heldLength(duration_), motion_, aspect_, format_}; }

int ShotVideoModel::totalMarks() const { return int(ShotVideoPlan::stepSegments(shot_).size()); }

int ShotVideoModel::visitedMarks() const {
    if (motion_ == ShotVideoMotion::pan) return 0;
    return ShotVideoPlan::visitedCount(totalMarks(), heldLength(duration_));
}

QString ShotVideoModel::fileName(const QString& title, ShotVideoFormat format) {
    return ShotLibraryActions::fileTitle(title) + u'.' + enumText(format);
}

std::optional<QString> ShotVideoModel::destination(ShotVideoFormat format) const {
    const QString name = fileName(shot_.title, format);
    const QString folder = qEnvironmentVariable("VISTREL_EXPORT_DIR");
    if (environment_.uiTesting && !folder.isEmpty()) {
        QDir().mkpath(folder); // a failure shows as the export's own
        return QDir(folder).filePath(name);
    }
    if (!environment_.askDestination) return std::nullopt;
    return environment_.askDestination(name, format);
}

QImage ShotVideoModel::loadOriginal(const std::optional<QImage>& original, const ShotPackage& package) {
    if (original) return *original;
    std::optional<QImage> loaded = ShotImaging::image(package.originalURL());
    if (!loaded || loaded->isNull()) throw ShotFileError::missingFile(ShotPackage::originalFileName);
    return *loaded;
}

void ShotVideoModel::exportVideo() {
    if (busy_) return;
    const std::optional<QString> file = destination(format_);
    if (!file) return;
    auto result = std::make_shared<ExportResult>();
    const QString workFolder = environment_.workFolder ? environment_.workFolder() : QDir::tempPath();
    run([result, original = original_, file = *file, workFolder, shot = shot_, package = package_, options = options()](
            std::stop_token stop, const std::function<void(double)>& progress) {
            *result = ShotVideo::exportVideo(shot, package, loadOriginal(original, package), options, file, workFolder, progress, stop);
        },
        std::make_shared<Done>([this, result] {
            exported_ = result->path;
            if (!result->warnings.empty()) {
                QStringList notes;
                for (const QString& warning : result->warnings) notes << warning;
                error_ = notes.join(u' ');
            }
        }));
}

void ShotVideoModel::saveAsProject() {
    if (busy_) return;
    auto made = std::make_shared<QString>();
    const QString folder = environment_.projectsFolder ? environment_.projectsFolder() : QString();
    run([made, original = original_, folder, shot = shot_, package = package_, options = options()](
            std::stop_token stop, const std::function<void(double)>& progress) {
            *made = ShotVideo::makeProject(shot, package, loadOriginal(original, package), options, folder, progress, stop).package.url;
        },
        std::make_shared<Done>([this, made] {
            close_();
            if (environment_.openProject) environment_.openProject(QDir(*made).canonicalPath());
        }));
}

void ShotVideoModel::run(Work work, std::shared_ptr<Done> done) {
    busy_ = true;
    progress_ = 0;
    error_.reset();
    exported_.reset();
    stop_ = std::make_shared<std::stop_source>();
    const quint64 job = ++job_;
    emit changed();
    // The pointer is only read on the main thread, where the model may have gone meanwhile.
    QPointer<ShotVideoModel> self(this);
    const auto progress = [self, job](double fraction) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, job, fraction] {
            if (!self || self->job_ != job || !self->busy_) return;
            self->progress_ = std::clamp(fraction, 0.0, 1.0);
            emit self->changed();
        }, Qt::QueuedConnection);
    };
    QThreadPool::globalInstance()->start([self, job, work = std::move(work), done, progress, stop = stop_] {
        std::stop_callback quitting(BackgroundWork::stopToken(), [stop] { stop->request_stop(); });
        std::optional<QString> failure;
        bool cancelled = false;
        try {
            work(stop->get_token(), progress);
        } catch (const CancellationError&) {
            cancelled = true;
        } catch (const std::exception& error) {
            failure = describe(error);
        }
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, job, failure, cancelled, done] {
            if (!self || self->job_ != job) return;
            self->finishJob(cancelled ? std::optional<QString>() : failure,
                            cancelled || failure ? std::shared_ptr<Done>() : done);
        }, Qt::QueuedConnection);
    });
}

void ShotVideoModel::finishJob(std::optional<QString> failure, const std::shared_ptr<Done>& done) {
    stop_.reset();
    if (failure) error_ = tr("Couldn't make the video: ") + *failure;
    if (done) (*done)();
    busy_ = false;
    emit changed();
    if (released_) deleteLater();
}

void ShotVideoModel::reveal() const {
    if (exported_ && environment_.reveal) environment_.reveal(*exported_);
}

void ShotVideoModel::stopOrClose() {
    if (busy_) {
        if (stop_) stop_->request_stop();
        return;
    }
    close_();
}

void ShotVideoModel::releaseWhenIdle() {
    released_ = true;
    close_ = [] {};
    if (!busy_) deleteLater();
}

} // namespace vistrel
