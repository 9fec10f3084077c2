// Revealing a file through the session's file manager service on the rig's private bus, and the
// fallback to opening the folder when no file manager answers.

#include "../../support/DesktopRig.h"
#include "../editor/EditorFixture.h"

#include "Vistrel/platform/linux/dbus/FileManagerReveal.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// A file manager that records the items it was asked to show.
class RecordingFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
    QString startupId = QStringLiteral("unset");

public slots:
    void ShowItems(const QStringList& uris, const QString& startup) {
        shown = uris;
        startupId = startup;
    }
};

TEST(FileManagerReveal, AsksTheFileManagerAndFallsBackToTheFolder) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    QDBusConnection client = QDBusConnection::connectToBus(rig.busAddress(), QStringLiteral("reveal-client"));
    ASSERT_TRUE(client.isConnected());
    QStringList opened;
    FileManagerReveal reveal(client, [&](const QString& folder) { opened.append(folder); });

    // Nobody owns the name yet: the folder holding the item opens.
    reveal.reveal(QStringLiteral("/tmp/Some Project.vistrel/project.json"));
    ASSERT_TRUE(pumpUntil([&] { return !opened.isEmpty(); }, 15000));
    EXPECT_EQ(opened, QStringList{QStringLiteral("/tmp/Some Project.vistrel")});

    QDBusConnection service =
        QDBusConnection::connectToBus(rig.busAddress(), QStringLiteral("reveal-service"));
    RecordingFileManager manager;
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    reveal.reveal(QStringLiteral("/tmp/Some Project.vistrel"));
    ASSERT_TRUE(pumpUntil([&] { return !manager.shown.isEmpty(); }, 15000));
    EXPECT_EQ(manager.shown, QStringList{QStringLiteral("file:///tmp/Some%20Project.vistrel")});
    EXPECT_EQ(manager.startupId, QString());
    EXPECT_EQ(opened.size(), 1);

    // Several files go in one request, so one window selects them all.
    manager.shown.clear();
    reveal.revealItems({QStringLiteral("/tmp/out/Demo 16x9.mp4"), QStringLiteral("/tmp/out/Demo 9x16.mp4")});
    ASSERT_TRUE(pumpUntil([&] { return !manager.shown.isEmpty(); }, 15000));
    EXPECT_EQ(manager.shown, (QStringList{QStringLiteral("file:///tmp/out/Demo%2016x9.mp4"),
                                          QStringLiteral("file:///tmp/out/Demo%209x16.mp4")}));
    EXPECT_EQ(opened.size(), 1);

    QDBusConnection::disconnectFromBus(QStringLiteral("reveal-service"));
    QDBusConnection::disconnectFromBus(QStringLiteral("reveal-client"));
}

} // namespace
} // namespace vistrel

#include "FileManagerRevealTest.moc"
