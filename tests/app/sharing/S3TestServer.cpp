#include "S3TestServer.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace vistrel {

namespace {

const QString kTools = vistrel::testpaths::fixtures(u"/../tools");

} // namespace

S3TestServer::S3TestServer(Options options) {
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty() || !QFile::exists(kTools + QStringLiteral("/node_modules/s3rver/package.json"))) {
        unavailable_ = QStringLiteral("needs node and `npm ci` in tests/tools (make deps)");
        return;
    }
    if (!QFile::exists(QStringLiteral("/usr/bin/python3"))) {
        unavailable_ = QStringLiteral("needs Debian's python3 with python3-boto3");
        return;
    }
    QStringList arguments = {kTools + QStringLiteral("/s3-test-server.mjs"), QStringLiteral("--port"), QStringLiteral("0"),
                             QStringLiteral("--dir"), folder_.path(), QStringLiteral("--key"), accessKey,
                             QStringLiteral("--secret"), secret, QStringLiteral("--fail-parts"),
                             QString::number(options.failParts), QStringLiteral("--fail-part"),
                             QString::number(options.failPart)};
    if (options.publicRead) arguments << QStringLiteral("--public-read");
    for (const QString& bucket : options.buckets)
        arguments << QStringLiteral("--bucket") << bucket;
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start(node, arguments);
    QElapsedTimer clock;
    clock.start();
    QByteArray said;
    while (clock.elapsed() < 20000 && process_->state() != QProcess::NotRunning) {
        process_->waitForReadyRead(200);
        said += process_->readAllStandardOutput();
        if (said.startsWith("ready ") && said.contains('\n')) {
            port_ = said.mid(6, said.indexOf('\n') - 6).toInt();
            return;
        }
    }
    unavailable_ = QStringLiteral("the S3 test server did not start: ") + QString::fromUtf8(said);
    stop();
}

S3TestServer::~S3TestServer() {
    stop();
}

void S3TestServer::stop() {
    if (!process_ || process_->state() == QProcess::NotRunning) return;
    process_->terminate();
    if (!process_->waitForFinished(5000)) {
        process_->kill();
        process_->waitForFinished(5000);
    }
}

QString S3TestServer::endpoint() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

ShareSettings S3TestServer::settings(const QString& bucket) const {
    ShareSettings s;
    s.endpoint = endpoint();
    s.region = QStringLiteral("auto");
    s.bucket = bucket;
    s.accessKeyID = accessKey;
    return s;
}

QJsonValue S3TestServer::ask(const QStringList& arguments) const {
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{kTools + QStringLiteral("/s3_read.py"), endpoint(), accessKey, secret} + arguments);
    if (!reader.waitForFinished(120000) || reader.exitCode() != 0) return {};
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object().value(QStringLiteral("answer"));
}

QStringList S3TestServer::keys(const QString& bucket) const {
    QStringList found;
    for (const QJsonValue& key : ask({QStringLiteral("keys"), bucket}).toArray())
        found << key.toString();
    return found;
}

QStringList S3TestServer::unfinishedUploads(const QString& bucket) const {
    QStringList found;
    for (const QJsonValue& key : ask({QStringLiteral("uploads"), bucket}).toArray())
        found << key.toString();
    return found;
}

bool S3TestServer::put(const QString& file, const QString& key, const QString& contentType,
                       const QString& bucket) const {
    return ask({QStringLiteral("put"), bucket, key, file, contentType}).toBool();
}

bool S3TestServer::get(const QString& key, const QString& file, const QString& bucket) const {
    return ask({QStringLiteral("get"), bucket, key, file}).toBool();
}

std::optional<S3TestServer::Object> S3TestServer::object(const QString& key, const QString& bucket) const {
    const QJsonObject answer = ask({QStringLiteral("object"), bucket, key}).toObject();
    if (answer.isEmpty()) return std::nullopt;
    return Object{answer.value(QStringLiteral("sha256")).toString(),
                  qint64(answer.value(QStringLiteral("size")).toDouble()),
                  answer.value(QStringLiteral("contentType")).toString()};
}

} // namespace vistrel
