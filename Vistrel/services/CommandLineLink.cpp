#include "Vistrel/services/CommandLineLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace vistrel {

namespace {

// A JSON string literal, quotes included.
QString jsonString(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

CommandLineLink::Result notInstalled(const QString& toolPath) {
    return {CommandLineLink::Outcome::failed,
            QCoreApplication::translate("CommandLineLink", "Not installed. You can run %1 directly.")
                .arg(toolPath)};
}

} // namespace

QString CommandLineLink::toolPath() {
    const QDir folder(QCoreApplication::applicationDirPath());
    const QString beside = folder.filePath(QStringLiteral("vistrel"));
    if (QFileInfo(beside).isExecutable()) return beside;
    return QDir::cleanPath(folder.filePath(QStringLiteral("../tools/vistrel-cli/vistrel")));
}

QString CommandLineLink::defaultLinkPath() {
    return QDir::home().filePath(QStringLiteral(".local/bin/vistrel"));
}

CommandLineLink::Result CommandLineLink::install(const QString& toolPath, const QString& linkPath) {
    const QFileInfo link(linkPath);
    if (!QDir().mkpath(link.absolutePath())) return notInstalled(toolPath);
    if (link.isDir() && !link.isSymLink()) return notInstalled(toolPath);
    // A new link under a name of our own, then renamed over the old name: the place never
    // holds a half-made link, and whatever was there is replaced as `ln -sf` would.
    const QString staging = link.absolutePath() + QStringLiteral("/.vistrel-link-") +
                            QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QByteArray target = QFile::encodeName(toolPath);
    const QByteArray temporary = QFile::encodeName(staging);
    if (::symlink(target.constData(), temporary.constData()) != 0) return notInstalled(toolPath);
    if (std::rename(temporary.constData(), QFile::encodeName(link.absoluteFilePath()).constData()) != 0) {
        ::unlink(temporary.constData());
        return notInstalled(toolPath);
    }
    return {Outcome::installed,
            QCoreApplication::translate("CommandLineLink", "Installed: %1").arg(link.absoluteFilePath())};
}

QString CommandLineLink::mcpConfig(const QString& toolPath) {
    return QStringLiteral(
               "{\n  \"mcpServers\": {\n    \"vistrel\": { \"command\": %1, \"args\": [\"mcp\"] }\n  }\n}")
        .arg(jsonString(toolPath));
}

} // namespace vistrel
