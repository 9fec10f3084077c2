#include "Vistrel/sharing/ShareUpload.h"

#include "Vistrel/platform/NetworkModule.h"
#include "Vistrel/platform/Keychain.h"
#include "VistrelCore/sharing/StorageReplies.h"
#include "VistrelCore/sharing/ViewerPage.h"
#include "VistrelCore/support/FileSystemError.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <QUuid>

#include <cmath>

namespace vistrel {

namespace {

constexpr int kRequestTimeoutMs = 60'000;
constexpr int kPartTimeoutMs = 600'000;
constexpr int kLongestWaitMs = 27'000;
constexpr int kSignedSeconds = 3600;

const QString kVideoType = QStringLiteral("video/mp4");

// One request of the upload. A pre-signed URL is for one host: a redirect elsewhere is reported,
// never followed.
HttpRequest requestFor(const QString& method, const QUrl& url, int timeoutMs, const std::optional<QString>& contentType) {
    HttpRequest request;
    request.method = method.toLatin1();
    request.url = url;
    request.idleTimeoutMs = timeoutMs;
    request.redirects = HttpRequest::Redirects::none;
    if (contentType) request.headers.emplaceBack("Content-Type", contentType->toLatin1());
    return request;
}

HttpTransport& transport() {
    QString whyNot;
    if (HttpTransport* opened = NetworkModule::transport(&whyNot)) return *opened;
    throw ShareFailure(ShareFailure::Kind::offline);
}

} // namespace

ShareUpload::ShareUpload(const SettingsSuite& settings, Keychain& keychain, Options options, QObject* parent)
    : QObject(parent), settingsSuite_(settings), keychain_(keychain), options_(std::move(options)) {
    if (!options_.wait)
        options_.wait = [this](int milliseconds, std::function<void()> then) {
            QTimer::singleShot(milliseconds, this, std::move(then));
        };
    if (!options_.now) options_.now = [] { return QDateTime::currentDateTimeUtc(); };
}

ShareUpload::~ShareUpload() {
    // The request in flight is dropped without an answer; a started multipart upload is aborted
    // so no parts stay in the bucket.
    if (exchange_) exchange_->drop();
    if (started_ && !ended_) {
        ended_ = true;
        abortMultipart();
    }
}

std::vector<qint64> ShareUpload::partSizes(qint64 sizeBytes) {
    if (sizeBytes <= largestSinglePut) return {std::max<qint64>(sizeBytes, 0)};
    std::vector<qint64> sizes;
    for (qint64 left = sizeBytes; left > 0; left -= partBytes)
        sizes.push_back(std::min(left, partBytes));
    return sizes;
}

QString ShareUpload::newShareID() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).left(12).toLower();
}

void ShareUpload::start(const QString& videoPath, const Project& project, double expirySeconds) {
    if (started_) return;
    started_ = true;
    videoPath_ = videoPath;
    project_ = project;
    expirySeconds_ = std::isfinite(expirySeconds) ? std::clamp(expirySeconds, 1.0, double(longestLinkSeconds))
                                                  : double(longestLinkSeconds);
    settings_ = ShareSettings::load(settingsSuite_);
    std::optional<QString> secret;
    const bool configured = settings_.isConfigured([&] {
        secret = keychain_.read(ShareSettings::secretAccount);
        return secret;
    });
    if (!configured || !secret) {
        QMetaObject::invokeMethod(
            this, [this] { endFailure(ShareFailure(ShareFailure::Kind::notConfigured)); }, Qt::QueuedConnection);
        return;
    }
    secret_ = *secret;
    shareID_ = newShareID();
    videoKey_ = QStringLiteral("vistrel/") + shareID_ + QStringLiteral("/video.mp4");
    const QFileInfo info(videoPath_);
    videoBytes_ = info.exists() ? info.size() : 0;
    QMetaObject::invokeMethod(
        this, [this] { videoBytes_ > largestSinglePut ? startMultipart() : putVideo(); }, Qt::QueuedConnection);
}

void ShareUpload::cancel() {
    if (!started_ || ended_) return;
    cancelling_ = true;
    if (exchange_) {
        exchange_->abort();
    } else {
        // Between requests (a retry wait): end at once.
        QMetaObject::invokeMethod(this, [this] { endWith(std::nullopt, QString()); }, Qt::QueuedConnection);
    }
}

void ShareUpload::send(const QString& method, const QString& key, const RequestSigning::QueryItems& query,
                       const std::optional<QString>& contentType, int timeoutMs, QIODevice* device,
                       const QByteArray& body, Done done, Sent sent) {
    const QUrl url = RequestSigning::presign({method, key, query, kSignedSeconds, options_.now()}, settings_, secret_);
    HttpRequest request = requestFor(method, url, timeoutMs, contentType);
    if (device)
        request.device = device;
    else
        request.body = body;
    request.sent = std::move(sent);
    QPointer<ShareUpload> self(this);
    request.done = [self, done = std::move(done)](const HttpReply& reply) {
        if (!self) return;
        self->exchange_.reset(); // one request at a time: this one
        if (self->ended_) return;
        done(reply);
    };
    exchange_ = transport().send(std::move(request));
}

std::optional<ShareFailure> ShareUpload::failureOf(const HttpReply& reply, const QString& body) const {
    if (reply.status) {
        const int status = *reply.status;
        if (status >= 200 && status <= 299) return std::nullopt;
        return ShareFailure(ShareFailure::Kind::uploadFailed, status, body);
    }
    if (reply.failure == HttpReply::Failure::none) return ShareFailure(ShareFailure::Kind::uploadFailed, 0, body);
    // No answer: our own aborts are handled by the callers, so this is the network or a timeout.
    return ShareFailure(ShareFailure::Kind::offline);
}

QString ShareUpload::bodyOf(const HttpReply& reply) {
    // Replies of the storage are short XML; a larger one is cut, since only its start is shown.
    return StorageReplies::bodyText(reply.body.left(1 << 20));
}

void ShareUpload::putVideo() {
    file_.setFileName(videoPath_);
    const QFileInfo info(videoPath_);
    if (!info.isFile() || !file_.open(QIODevice::ReadOnly))
        return endFailure(FileSystemError(tr("Couldn't read the rendered video (%1).").arg(file_.errorString())));
    try {
        send(QStringLiteral("PUT"), videoKey_, {}, kVideoType, kRequestTimeoutMs, &file_, {},
             [this](const HttpReply& done) {
                 file_.close();
                 if (cancelling_) return endWith(std::nullopt, QString());
                 if (std::optional<ShareFailure> failure = failureOf(done, bodyOf(done))) return endFailure(*failure);
                 // The last report of bytes sent may not come: the video is all there.
                 emit progressed(1.0);
                 afterVideo();
             },
             [this](qint64 sent, qint64 total) {
                 if (total > 0) emit progressed(double(sent) / double(total));
             });
    } catch (const std::exception& error) {
        file_.close();
        endFailure(error);
    }
}

void ShareUpload::startMultipart() {
    try {
        send(QStringLiteral("POST"), videoKey_, {{QStringLiteral("uploads"), QString()}}, kVideoType,
             kRequestTimeoutMs, nullptr, {}, [this](const HttpReply& reply) {
                 if (cancelling_) return endWith(std::nullopt, QString());
                 const QString text = bodyOf(reply);
                 if (std::optional<ShareFailure> failure = failureOf(reply, text)) return endFailure(*failure);
                 const std::optional<QString> id = StorageReplies::xmlValue(QStringLiteral("UploadId"), text);
                 if (!id || id->isEmpty())
                     return endFailure(ShareFailure(ShareFailure::Kind::uploadFailed, 200,
                                                    tr("The storage didn't start a multipart upload.")));
                 uploadID_ = *id;
                 file_.setFileName(videoPath_);
                 if (!QFileInfo(videoPath_).isFile() || !file_.open(QIODevice::ReadOnly))
                     return endFailure(
                         FileSystemError(tr("Couldn't read the rendered video (%1).").arg(file_.errorString())));
                 nextPart();
             });
    } catch (const std::exception& error) {
        endFailure(error);
    }
}

void ShareUpload::nextPart() {
    part_ = file_.read(partBytes);
    if (part_.isEmpty()) {
        if (file_.error() != QFileDevice::NoError)
            return endFailure(FileSystemError(tr("Couldn't read the rendered video (%1).").arg(file_.errorString())));
        return completeMultipart();
    }
    if (cancelling_) return endWith(std::nullopt, QString());
    waitMs_ = 1000;
    sendPart();
}

void ShareUpload::sendPart() {
    const QString number = QString::number(etags_.size() + 1);
    try {
        send(
            QStringLiteral("PUT"), videoKey_, {{QStringLiteral("partNumber"), number}, {QStringLiteral("uploadId"), uploadID_}},
            std::nullopt, kPartTimeoutMs, nullptr, part_, [this](const HttpReply& done) {
                if (cancelling_) return endWith(std::nullopt, QString());
                std::optional<ShareFailure> failure = failureOf(done, bodyOf(done));
                const QByteArray etag = done.header("ETag");
                if (!failure && etag.isEmpty())
                    failure = ShareFailure(ShareFailure::Kind::uploadFailed, done.status.value_or(0), QString());
                if (!failure) {
                    etags_.push_back(etag);
                    finishedBytes_ += part_.size();
                    return nextPart();
                }
                const bool retry = waitMs_ < kLongestWaitMs &&
                                   (failure->kind() == ShareFailure::Kind::offline ||
                                    (failure->kind() == ShareFailure::Kind::uploadFailed && failure->status() >= 500));
                if (!retry) return endFailure(*failure);
                emit progressed(double(finishedBytes_) / double(std::max<qint64>(videoBytes_, 1)));
                const int wait = waitMs_;
                waitMs_ *= 3;
                options_.wait(wait, [this] {
                    if (ended_) return;
                    if (cancelling_) return endWith(std::nullopt, QString());
                    sendPart();
                });
            },
            [this](qint64 sent, qint64) {
                emit progressed(double(finishedBytes_ + sent) / double(std::max<qint64>(videoBytes_, 1)));
            });
    } catch (const std::exception& error) {
        endFailure(error);
    }
}

void ShareUpload::completeMultipart() {
    file_.close();
    QByteArray body = "<CompleteMultipartUpload>";
    for (size_t i = 0; i < etags_.size(); ++i)
        body += "<Part><PartNumber>" + QByteArray::number(qulonglong(i + 1)) + "</PartNumber><ETag>" + etags_[i] +
                "</ETag></Part>";
    body += "</CompleteMultipartUpload>";
    try {
        send(QStringLiteral("POST"), videoKey_, {{QStringLiteral("uploadId"), uploadID_}},
             QStringLiteral("application/xml"), kRequestTimeoutMs, nullptr, body, [this](const HttpReply& reply) {
                 if (cancelling_) return endWith(std::nullopt, QString());
                 const QString text = bodyOf(reply);
                 if (std::optional<ShareFailure> failure = failureOf(reply, text)) return endFailure(*failure);
                 if (text.contains(QStringLiteral("<Error>")))
                     return endFailure(ShareFailure(ShareFailure::Kind::uploadFailed, 200, text));
                 uploadID_.clear(); // complete: nothing to abort any more
                 emit progressed(1.0);
                 afterVideo();
             });
    } catch (const std::exception& error) {
        endFailure(error);
    }
}

void ShareUpload::afterVideo() {
    const QUrl base(settings_.publicBaseURL, QUrl::StrictMode);
    const bool page = !settings_.publicBaseURL.isEmpty() && base.isValid() && !base.scheme().isEmpty() &&
                      !base.host().isEmpty();
    if (!page) {
        try {
            const QUrl link = RequestSigning::presign(
                {QStringLiteral("GET"), videoKey_, {}, qint64(expirySeconds_), options_.now()}, settings_, secret_);
            return endWith(link, QString());
        } catch (const std::exception& error) {
            deleteVideo();
            return endFailure(error);
        }
    }
    const QString pageKey = QStringLiteral("vistrel/") + shareID_ + QStringLiteral("/index.html");
    const QByteArray html = ViewerPage::html(project_, QStringLiteral("video.mp4")).toUtf8();
    try {
        send(QStringLiteral("PUT"), pageKey, {}, QStringLiteral("text/html; charset=utf-8"), kRequestTimeoutMs,
             nullptr, html, [this, base, pageKey](const HttpReply& reply) {
                 if (cancelling_) {
                     deleteVideo();
                     return endWith(std::nullopt, QString());
                 }
                 if (std::optional<ShareFailure> failure = failureOf(reply, bodyOf(reply))) {
                     deleteVideo();
                     return endFailure(*failure);
                 }
                 QUrl link = base;
                 QString path = base.path();
                 while (path.endsWith(QLatin1Char('/')))
                     path.chop(1);
                 link.setPath(path + QLatin1Char('/') + pageKey);
                 endWith(link, QString());
             });
    } catch (const std::exception& error) {
        deleteVideo();
        endFailure(error);
    }
}

void ShareUpload::endFailure(const std::exception& error) {
    endWith(std::nullopt, describe(error));
}

void ShareUpload::endWith(const std::optional<QUrl>& link, const QString& failure) {
    if (ended_) return;
    ended_ = true;
    if (file_.isOpen()) file_.close();
    part_.clear();
    if (!link) abortMultipart();
    if (link)
        emit succeeded(*link);
    else if (cancelling_ && failure.isEmpty())
        emit cancelled();
    else
        emit failed(failure);
}

void ShareUpload::abortMultipart() {
    if (uploadID_.isEmpty()) return;
    fireAndForget(QStringLiteral("DELETE"), videoKey_, {{QStringLiteral("uploadId"), uploadID_}});
    uploadID_.clear();
}

void ShareUpload::deleteVideo() {
    fireAndForget(QStringLiteral("DELETE"), videoKey_, {});
}

void ShareUpload::fireAndForget(const QString& method, const QString& key, const RequestSigning::QueryItems& query) {
    QUrl url;
    try {
        url = RequestSigning::presign({method, key, query, kSignedSeconds, options_.now()}, settings_, secret_);
    } catch (const std::exception&) {
        return;
    }
    QString whyNot;
    // The exchange keeps itself alive until the storage answers.
    if (HttpTransport* opened = NetworkModule::transport(&whyNot)) {
        HttpRequest request = requestFor(method, url, kRequestTimeoutMs, std::nullopt);
        ++*tidying_;
        request.done = [tidying = tidying_](const HttpReply&) { --*tidying; };
        opened->send(std::move(request));
    }
}

} // namespace vistrel
