#pragma once

// The S3-compatible server of the sharing tests (tests/tools/s3-test-server.mjs: s3rver with a
// Signature V4 check in front), started on 127.0.0.1 on a free port in a folder of its own and
// stopped when this goes; and an independent client (boto3) that reads the bucket back.

#include "VistrelCore/sharing/ShareSettings.h"

#include <QJsonValue>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace vistrel {

class S3TestServer {
public:
    struct Options {
        QStringList buckets = {QStringLiteral("videos")};
        int failParts = 0;   // the first attempts at part `failPart` answered with 503
        int failPart = 1;
        bool publicRead = false; // GET and HEAD without a signature, like a public bucket
    };

    static inline const QString accessKey = QStringLiteral("VISTRELTEST");
    static inline const QString secret = QStringLiteral("test secret/with+chars");

    explicit S3TestServer(Options options);
    S3TestServer() : S3TestServer(Options{}) {}
    ~S3TestServer();

    // Why the server cannot run here (node or the npm tools missing), or none once it listens.
    const std::optional<QString>& unavailable() const { return unavailable_; }
    int port() const { return port_; }
    QString endpoint() const;
    // Settings for the bucket `bucket` on this server, path style.
    ShareSettings settings(const QString& bucket = QStringLiteral("videos")) const;
    void stop();

    // boto3's answers: the keys of the bucket, the keys of its unfinished multipart uploads, and
    // an object's SHA-256 (hex) and size, or none when it is missing.
    QStringList keys(const QString& bucket = QStringLiteral("videos")) const;
    QStringList unfinishedUploads(const QString& bucket = QStringLiteral("videos")) const;
    struct Object {
        QString sha256;
        qint64 size = 0;
        QString contentType;
    };
    std::optional<Object> object(const QString& key, const QString& bucket = QStringLiteral("videos")) const;
    // Puts a local file into the bucket; answers whether it landed.
    bool put(const QString& file, const QString& key, const QString& contentType,
             const QString& bucket = QStringLiteral("videos")) const;
    // Saves an object of the bucket as the local file `file`; answers whether it was there.
    bool get(const QString& key, const QString& file, const QString& bucket = QStringLiteral("videos")) const;

private:
    QJsonValue ask(const QStringList& arguments) const;

    QTemporaryDir folder_;
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
    std::optional<QString> unavailable_;
};

} // namespace vistrel
