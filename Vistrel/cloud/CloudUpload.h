#pragma once

#include "Vistrel/cloud/VistrelCloud.h"

#include <QFile>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

// Uploads one rendered video to the cloud service as a hosted link: creates the video, sends the
// file in parts of the size the service names (one part in memory at a time), completes it with
// the parts the service acknowledged, then attaches the poster and the captions. A part that fails
// with 5xx or on the network is tried again after 1, 3 and 9 s; any other failure ends the upload.
// Once the video exists, an upload that ends early (cancelled included) asks the service to delete
// it, without waiting. A part size outside 1 byte to 512 MiB, or a file whose sent bytes differ
// from its size, ends the upload before it is completed.
//
// Main thread. Ends with exactly one of succeeded, failed or cancelled, after start() returned.
class CloudUpload final : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 largestPartBytes = 512LL * 1024 * 1024;

    struct Options {
        QString title;
        std::optional<QString> workspaceID; // none: a personal video
        bool teamOnly = false;              // only the workspace's members may watch
        std::optional<QString> password;    // none or empty: no password
        std::optional<int> expiresInDays;   // none: never expires
        bool allowComments = true;
        bool allowDownload = false;
    };

    // Runs `then` after `milliseconds` (the retry waits); a timer when none.
    using Wait = std::function<void(int milliseconds, std::function<void()> then)>;

    explicit CloudUpload(VistrelCloud& cloud, Wait wait = {}, QObject* parent = nullptr);
    ~CloudUpload() override;

    void start(const QString& filePath, const Options& options, const std::optional<QByteArray>& poster,
               const std::optional<QByteArray>& captions);
    // Stops at the request in flight or the wait; ends with cancelled.
    void cancel();

    // The create request's body for a file of these measures.
    static QJsonObject createBody(const Options& options, qint64 bytes, double duration, int width, int height);

signals:
    // 0 to 0.97 while the parts go, then 1 once the video is ready.
    void progressed(double fraction);
    void succeeded(const cloud::Video& video);
    void failed(const cloud::CloudError& error);
    void cancelled();

private:
    void created(const QByteArray& reply, qint64 status);
    void nextPart();
    void sendPart();
    void complete();
    void attach(const QString& what, const std::optional<QByteArray>& bytes, const QString& contentType,
                std::function<void()> then);
    void finish();
    // Ends early: closes the file, deletes the half-made video, and reports.
    void endWith(const cloud::CloudError& error);

    VistrelCloud& cloud_;
    Wait wait_;
    QFile file_;
    std::optional<QByteArray> poster_;
    std::optional<QByteArray> captions_;
    QString videoID_;
    cloud::Video video_;
    qint64 partSize_ = 0;
    qint64 fileBytes_ = 0;
    qint64 sentBytes_ = 0;
    int partNumber_ = 1;
    int retryDelayMs_ = 1000;
    QByteArray part_;
    QList<std::pair<qint64, QString>> parts_; // the acknowledged parts: number, etag
    std::shared_ptr<VistrelCloud::Call> call_;
    bool started_ = false;
    bool ended_ = false;
    bool cancelling_ = false;
    bool completed_ = false;
};

} // namespace vistrel
