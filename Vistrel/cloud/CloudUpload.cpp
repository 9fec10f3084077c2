#include "Vistrel/cloud/CloudUpload.h"

#include "Vistrel/cloud/CloudAddress.h"
#include "Render/media/MediaInfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace vistrel {

using namespace cloud;

namespace {

CloudError fileError(const QFile& file) {
    return {0, QStringLiteral("file"), QCoreApplication::translate("vistrel::CloudUpload", "Couldn't read the video file (%1).").arg(file.errorString())};
}

// Whether a part's failure may pass: a 5xx, or no reply for a reason other than a missing server.
bool mayRetry(const CloudError& error) {
    if (error.cancelled) return false;
    return error.status >= 500 || (error.status == 0 && error.code != QLatin1String("no_server"));
}

struct Measures {
    double duration = 0;
    int width = 0;
    int height = 0;
};

Measures measure(const QString& path) {
    Measures measures;
    try {
        const MediaInfo info = MediaInfo::probe(path);
        for (const MediaInfo::Track& track : info.tracks)
            measures.duration = std::max(measures.duration, track.timeRange.end().seconds());
        const auto video = info.tracksOf(MediaKind::video);
        if (!video.empty()) {
            measures.width = video.front().naturalSize.width();
            measures.height = video.front().naturalSize.height();
        }
    } catch (const std::exception&) {
        // Not a media file the probe reads: the service gets zeros.
    }
    return measures;
}

} // namespace

CloudUpload::CloudUpload(VistrelCloud& cloud, Wait wait, QObject* parent)
    : QObject(parent), cloud_(cloud), wait_(std::move(wait)) {
    if (!wait_)
        wait_ = [this](int ms, std::function<void()> then) { QTimer::singleShot(ms, this, std::move(then)); };
}

CloudUpload::~CloudUpload() {
    if (started_ && !ended_) {
        cancelling_ = true;
        if (call_) call_->cancel();
        if (!videoID_.isEmpty()) cloud_.deleteVideo(videoID_, {});
    }
}

QJsonObject CloudUpload::createBody(const Options& options, qint64 bytes, double duration, int width, int height) {
    QJsonObject body{{QStringLiteral("title"), options.title},
                     {QStringLiteral("bytes"), bytes},
                     {QStringLiteral("duration"), std::isfinite(duration) ? duration : 0.0},
                     {QStringLiteral("width"), width},
                     {QStringLiteral("height"), height},
                     {QStringLiteral("visibility"), options.teamOnly ? QStringLiteral("workspace") : QStringLiteral("link")},
                     {QStringLiteral("allowComments"), options.allowComments},
                     {QStringLiteral("allowDownload"), options.allowDownload}};
    if (options.workspaceID) body.insert(QStringLiteral("workspaceId"), *options.workspaceID);
    if (options.password && !options.password->isEmpty()) body.insert(QStringLiteral("password"), *options.password);
    if (options.expiresInDays) body.insert(QStringLiteral("expiresInDays"), *options.expiresInDays);
    return body;
}

void CloudUpload::start(const QString& filePath, const Options& options, const std::optional<QByteArray>& poster,
                        const std::optional<QByteArray>& captions) {
    if (started_) return;
    started_ = true;
    poster_ = poster;
    captions_ = captions;
    file_.setFileName(filePath);
    const QFileInfo info(filePath);
    if (!info.isFile()) {
        QTimer::singleShot(0, this, [this] {
            ended_ = true;
            emit failed({0, QStringLiteral("file"), tr("The video file is missing.")});
        });
        return;
    }
    fileBytes_ = info.size();
    const Measures measures = measure(filePath);
    const QJsonObject body = createBody(options, fileBytes_, measures.duration, measures.width, measures.height);
    QPointer<CloudUpload> self(this);
    call_ = cloud_.request(QStringLiteral("POST"), QStringLiteral("api/videos"),
                           QJsonDocument(body).toJson(QJsonDocument::Compact), QStringLiteral("application/json"), true,
                           {}, [self](const CloudResult<QByteArray>& result) {
                               if (!self || self->ended_) return;
                               if (!result.ok()) {
                                   // Nothing exists yet that needs removing.
                                   self->ended_ = true;
                                   if (result.error->cancelled) emit self->cancelled();
                                   else emit self->failed(*result.error);
                                   return;
                               }
                               self->created(*result.value, result.status);
                           });
}

void CloudUpload::created(const QByteArray& reply, qint64 status) {
    const QJsonObject object = QJsonDocument::fromJson(reply).object();
    const std::optional<Video> video = decodeVideo(object.value(QLatin1String("video")));
    const std::optional<qint64> partSize = wholeNumber(object.value(QLatin1String("partSize")));
    if (!video) {
        ended_ = true;
        emit failed(CloudError::badResponse(status));
        return;
    }
    video_ = *video;
    videoID_ = video->id;
    partSize_ = partSize.value_or(0);
    // No parts at all would be "complete" with nothing in it; a huge one would be held in memory.
    if (partSize_ < 1 || partSize_ > largestPartBytes || !pathSegment(videoID_))
        return endWith(CloudError::badResponse(status));
    if (!file_.open(QIODevice::ReadOnly)) return endWith(fileError(file_));
    nextPart();
}

void CloudUpload::nextPart() {
    if (cancelling_) return endWith(CloudError::cancellation());
    part_ = file_.read(partSize_);
    if (part_.isEmpty()) {
        if (file_.error() != QFileDevice::NoError) return endWith(fileError(file_));
        return complete();
    }
    retryDelayMs_ = 1000;
    sendPart();
}

void CloudUpload::sendPart() {
    QPointer<CloudUpload> self(this);
    const qint64 before = sentBytes_;
    const qint64 total = std::max<qint64>(fileBytes_, 1);
    call_ = cloud_.request(
        QStringLiteral("PUT"), QStringLiteral("api/videos/%1/parts/%2").arg(*pathSegment(videoID_)).arg(partNumber_),
        part_, QStringLiteral("application/octet-stream"), true,
        [self, before, total](qint64 sent) {
            if (self) emit self->progressed(double(before + sent) / double(total) * 0.97);
        },
        [self](const CloudResult<QByteArray>& result) {
            if (!self || self->ended_) return;
            CloudUpload& upload = *self;
            if (result.ok()) {
                const QJsonObject reply = QJsonDocument::fromJson(*result.value).object();
                const std::optional<qint64> number = wholeNumber(reply.value(QLatin1String("partNumber")));
                const QJsonValue etag = reply.value(QLatin1String("etag"));
                if (!number || *number < 1 || !etag.isString())
                    return upload.endWith(CloudError::badResponse(result.status));
                upload.parts_.append({*number, etag.toString()});
                upload.sentBytes_ += upload.part_.size();
                upload.part_.clear();
                ++upload.partNumber_;
                return upload.nextPart();
            }
            if (!mayRetry(*result.error) || upload.retryDelayMs_ >= 27000) return upload.endWith(*result.error);
            const int delay = upload.retryDelayMs_;
            upload.retryDelayMs_ *= 3;
            upload.call_.reset();
            upload.wait_(delay, [self] {
                if (!self || self->ended_) return;
                if (self->cancelling_) return self->endWith(CloudError::cancellation());
                self->sendPart();
            });
        });
}

void CloudUpload::complete() {
    // A file that changed size while it went up would be completed short or padded.
    if (sentBytes_ != fileBytes_)
        return endWith({0, QStringLiteral("file_changed"),
                        tr("The video file changed while it was uploading. Share it again.")});
    QJsonArray parts;
    for (const auto& [number, etag] : parts_)
        parts.append(QJsonObject{{QStringLiteral("partNumber"), number}, {QStringLiteral("etag"), etag}});
    QPointer<CloudUpload> self(this);
    call_ = cloud_.request(QStringLiteral("POST"), QStringLiteral("api/videos/%1/complete").arg(*pathSegment(videoID_)),
                           QJsonDocument(QJsonObject{{QStringLiteral("parts"), parts}}).toJson(QJsonDocument::Compact),
                           QStringLiteral("application/json"), true, {},
                           [self](const CloudResult<QByteArray>& result) {
                               if (!self || self->ended_) return;
                               if (!result.ok()) return self->endWith(*result.error);
                               const auto video =
                                   decodeVideo(QJsonDocument::fromJson(*result.value).object().value(QLatin1String("video")));
                               if (!video) return self->endWith(CloudError::badResponse(result.status));
                               self->video_ = *video;
                               self->completed_ = true;
                               self->file_.close();
                               self->attach(QStringLiteral("poster"), self->poster_, QStringLiteral("image/jpeg"), [self] {
                                   if (!self) return;
                                   self->attach(QStringLiteral("captions"), self->captions_, QStringLiteral("text/vtt"),
                                                [self] {
                                                    if (self) self->finish();
                                                });
                               });
                           });
}

void CloudUpload::attach(const QString& what, const std::optional<QByteArray>& bytes, const QString& contentType,
                         std::function<void()> then) {
    if (!bytes) return then();
    // The video is already there: a poster or captions that fail are left out.
    call_ = cloud_.request(QStringLiteral("PUT"), QStringLiteral("api/videos/%1/%2").arg(*pathSegment(videoID_), what),
                           *bytes, contentType, true, {},
                           [then = std::move(then)](const CloudResult<QByteArray>&) { then(); });
}

void CloudUpload::finish() {
    if (ended_) return;
    ended_ = true;
    call_.reset();
    emit progressed(1.0);
    video_.status = QStringLiteral("ready");
    cloud_.refresh();
    emit succeeded(video_);
}

void CloudUpload::cancel() {
    // Once completed the video is up: the poster and captions are left to finish.
    if (!started_ || ended_ || completed_) return;
    cancelling_ = true;
    if (call_) call_->cancel();
    // A request in flight has ended by now; a wait ends here rather than at its timer.
    if (!ended_) endWith(CloudError::cancellation());
}

void CloudUpload::endWith(const CloudError& error) {
    if (ended_) return;
    ended_ = true;
    call_.reset();
    file_.close();
    part_.clear();
    if (!videoID_.isEmpty()) cloud_.deleteVideo(videoID_, {});
    if (error.cancelled) emit cancelled();
    else emit failed(error);
}

} // namespace vistrel
