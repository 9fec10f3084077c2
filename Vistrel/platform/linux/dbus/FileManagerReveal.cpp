#include "Vistrel/platform/linux/dbus/FileManagerReveal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace vistrel {

FileManagerReveal::FileManagerReveal(QDBusConnection bus, OpenFolder openFolder)
    : m_bus(std::move(bus)), m_openFolder(std::move(openFolder)) {
    if (!m_openFolder)
        m_openFolder = [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };
}

void FileManagerReveal::reveal(const QString& path) {
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded)}
         << QString();
    if (!m_bus.isConnected()) {
        m_openFolder(folder);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [watcher, folder, open = m_openFolder] {
                         if (QDBusPendingReply<>(*watcher).isError()) open(folder);
                         watcher->deleteLater();
                     });
}

} // namespace vistrel
