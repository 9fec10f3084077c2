#pragma once

#include "Vistrel/platform/HttpTransport.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/sharing/RequestSigning.h"
#include "VistrelCore/sharing/ShareFailure.h"
#include "VistrelCore/sharing/ShareSettings.h"

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class Keychain;

// Publishes one rendered video to the user's own S3-compatible bucket and answers a link to it:
// the video under "vistrel/<share id>/video.mp4", in one PUT up to 100,000,000 bytes and as a
// multipart upload of 64 MiB parts above; then, when the settings name a public base URL, the
// viewer page beside it as "index.html" and the page's public address, else a pre-signed GET
// link of the video. Every request is pre-signed (RequestSigning) and follows no redirect.
//
// A part that fails with 5xx or on the network is tried again after 1, 3 and 9 s; any other
// failure ends the upload. A multipart upload that ends early (cancelled included) is aborted,
// and a video whose page fails is deleted; those requests outlive this object and are never
// reported. Main thread; the network work is asynchronous. One upload per object.
class ShareUpload final : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 largestSinglePut = 100'000'000;
    static constexpr qint64 partBytes = 64 * 1024 * 1024;
    static constexpr qint64 longestLinkSeconds = 604800;

    struct Options {
        // Runs `then` after `milliseconds` (the retry waits); a timer when none. Tests pass
        // their own to see the waits without sleeping through them.
        std::function<void(int milliseconds, std::function<void()> then)> wait;
        // The time requests are signed at; now when none.
        std::function<QDateTime()> now;
    };

    ShareUpload(const SettingsSuite& settings, Keychain& keychain, Options options = {}, QObject* parent = nullptr);
    ~ShareUpload() override;

    // The sizes of the parts a video of `sizeBytes` goes up in; one entry: a single PUT.
    static std::vector<qint64> partSizes(qint64 sizeBytes);
    // A new share id: 12 lower-case characters of a random UUID, the 9th a hyphen.
    static QString newShareID();

    // Starts publishing `videoPath`. `expirySeconds` is the lifetime of a signed link (at most
    // 7 days); the project gives the viewer page its texts. Ends with exactly one of succeeded,
    // failed or cancelled, always after start() has returned.
    void start(const QString& videoPath, const Project& project, double expirySeconds);
    // Stops at the request in flight or the wait; ends with cancelled.
    void cancel();

    const QString& shareID() const { return shareID_; }
    // Whether the requests that tidy the storage once the upload has ended (an abandoned
    // multipart upload's abort, a cancelled share's video) have all been answered.
    bool tidied() const { return *tidying_ == 0; }

signals:
    // The fraction of the video sent, 0 to 1; the page reports nothing.
    void progressed(double fraction);
    void succeeded(const QUrl& link);
    void failed(const QString& description);
    void cancelled();

private:
    using Done = std::function<void(const HttpReply& reply)>;
    using Sent = std::function<void(qint64 sent, qint64 total)>;

    // Throws ShareFailure when the network library cannot be opened.
    void send(const QString& method, const QString& key, const RequestSigning::QueryItems& query,
              const std::optional<QString>& contentType, int timeoutMs, QIODevice* device, const QByteArray& body,
              Done done, Sent sent = {});
    // The reply's failure, or none for a 2xx reply; `body` is what it said.
    std::optional<ShareFailure> failureOf(const HttpReply& reply, const QString& body) const;
    static QString bodyOf(const HttpReply& reply);
    void putVideo();
    void startMultipart();
    void nextPart();
    void sendPart();
    void completeMultipart();
    void afterVideo();
    void endWith(const std::optional<QUrl>& link, const QString& failure);
    void endFailure(const std::exception& error);
    void abortMultipart();
    void deleteVideo();
    // Sends a request that nobody waits for and that outlives this object.
    void fireAndForget(const QString& method, const QString& key, const RequestSigning::QueryItems& query);

    const SettingsSuite& settingsSuite_;
    Keychain& keychain_;
    Options options_;
    ShareSettings settings_;
    QString secret_;
    QString shareID_;
    QString videoKey_;
    QString videoPath_;
    Project project_;
    double expirySeconds_ = longestLinkSeconds;
    qint64 videoBytes_ = 0;
    QFile file_;
    QString uploadID_;
    QByteArray part_;
    std::vector<QByteArray> etags_;
    qint64 finishedBytes_ = 0;
    int waitMs_ = 1000;
    std::shared_ptr<HttpCall> exchange_; // the request in flight
    std::shared_ptr<int> tidying_ = std::make_shared<int>(0); // fire-and-forget requests unanswered
    bool started_ = false;
    bool ended_ = false;
    bool cancelling_ = false;
};

} // namespace vistrel
