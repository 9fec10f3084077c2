#include "Vistrel/platform/linux/dbus/FileManagerReveal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace vistrel {

FileManagerReveal::FileManagerReveal(QDBusConnection bus, OpenFolder openFolder)
    : bus_(std::move(bus)), openFolder_(std::move(openFolder)) {
    if (!openFolder_)
        openFolder_ = [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };
}

void FileManagerReveal::revealItems(const QStringList& paths) {
    if (paths.isEmpty()) return;
    const QString folder = QFileInfo(paths.front()).absolutePath();
    QStringList uris;
    for (const QString& path : paths)
        uris << QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << uris << QString();
    if (!bus_.isConnected()) {
        openFolder_(folder);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [watcher, folder, open = openFolder_] {
                         if (QDBusPendingReply<>(*watcher).isError()) open(folder);
                         watcher->deleteLater();
                     });
}

} // namespace vistrel
