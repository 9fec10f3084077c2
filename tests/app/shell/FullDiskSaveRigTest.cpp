// The application itself saving onto a full disk: an edit in the Studio is autosaved, the save
// fails, the window says why and keeps the edit, and the project on the disk stays as it was
// before, so that it opens again as it was.

#include "StudioFixture.h"

#include "VistrelCore/project/ProjectPackage.h"
#include "core/support/FullDisk.h"
#include "tests/support/AtspiReader.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr std::uint32_t kReturn = 0xff0d, kBackSpace = 0xff08;

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FullDiskSaveRigTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (app.state() == QProcess::NotRunning) return;
        app.kill();
        app.waitForFinished(10000);
    }

    std::optional<AtspiReader::Element> waitForElement(const AtspiReader::Match& match, int milliseconds) const {
        const QDeadlineTimer deadline(milliseconds);
        while (!deadline.hasExpired()) {
            for (const AtspiReader::Element& element : AtspiReader(app.processId()).elements())
                if (match(element)) return element;
            QThread::msleep(300);
        }
        return std::nullopt;
    }

    DesktopRig rig{DesktopRig::Options{.sound = false, .accessibility = true}};
    QTemporaryDir home;
    QProcess app;
};

TEST_F(FullDiskSaveRigTest, AnAutosaveOntoAFullDiskSaysWhyAndTheProjectOpensAsItWas) {
    const testing::FullDisk disk(qint64(64) << 20);
    if (!disk.isMounted()) GTEST_SKIP() << "no right to mount a small file system here";
    const QString package = disk.filePath(QStringLiteral("Sample.vistrel"));
    copySampleProject(package);
    const ProjectPackage stored(package);
    const QString originalName = stored.load().name;

    ASSERT_TRUE(rig.switchAccessibilityOn());
    QProcessEnvironment env = rig.environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("VISTREL_UI_TESTING"), QStringLiteral("1"));
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(vistrel::testpaths::app(), {package});
    ASSERT_TRUE(app.waitForStarted(5000));
    X11Windows screen(rig.display());
    const auto studio = screen.waitFor(QStringLiteral("Create a project in Parq"), 30000);
    ASSERT_TRUE(studio) << "the Studio never showed";
    QThread::msleep(800);

    const QByteArray before = bytesOf(stored.projectFile());
    disk.fill();

    // The title, renamed as the user does it; the rename is autosaved.
    SyntheticInput input(rig.display());
    input.moveTo(studio->geometry.topLeft() + QPoint(80, 22 + 19));
    input.click();
    QThread::msleep(400);
    for (int i = 0; i < 40; ++i)
        input.keys({kBackSpace});
    for (QChar c : QStringLiteral("renamed"))
        input.keys({c.unicode()});
    input.keys({kReturn});

    const auto banner = waitForElement(
        [](const AtspiReader::Element& e) { return e.name.contains(QStringLiteral("No space left on device.")); },
        30000);
    ASSERT_TRUE(banner) << "the failed save was not told";
    EXPECT_EQ(banner->name, QStringLiteral("Couldn't save your changes: Saving “project.json” failed: No space left "
                                           "on device. Your edits are kept in this window."));
    EXPECT_EQ(bytesOf(stored.projectFile()), before);
    for (const QString& name : testing::FullDisk::entries(package))
        EXPECT_FALSE(name.contains(QStringLiteral("partial"))) << name.toStdString();

    app.kill();
    ASSERT_TRUE(app.waitForFinished(10000));
    disk.empty();
    EXPECT_EQ(stored.load().name, originalName) << "the project opens as it was before the failed save";
}

} // namespace
} // namespace vistrel
