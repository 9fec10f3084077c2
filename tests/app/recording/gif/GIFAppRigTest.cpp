// The application's GIF capture on a private desktop, as a user works it: the show-HUD hot key
// opens the console, its main menu (the comma key) records a GIF, a drag chooses the area, and
// five seconds later the take is stopped; the GIF lands in the take's exports folder and on the
// clipboard, where another application (xclip) reads it as a valid GIF.

#include "tests/app/recording/hud/SummonHUD.h"
#include "tests/app/shell/RigAppFixture.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr std::uint32_t kComma = 0x2c, kDown = 0xff54, kReturn = 0xff0d;

using GIFAppRigTest = RigAppFixture;

std::optional<QString> gifIn(const std::vector<ProjectPackage>& packages) {
    for (const ProjectPackage& package : packages)
        for (const QFileInfo& file :
             QDir(package.url + QStringLiteral("/exports")).entryInfoList({QStringLiteral("*.gif")}, QDir::Files))
            return file.absoluteFilePath();
    return std::nullopt;
}

TEST_F(GIFAppRigTest, AnAreaRecordedForFiveSecondsBecomesAGIFOnTheClipboardAndInTheExportsFolder) {
    launch();
    const X11Windows screen(rig.display());
    SyntheticInput input(rig.display());
    ASSERT_TRUE(hudtest::summonHUD(rig)) << "the show-HUD hot key never brought the console up";

    // The main menu: past the look's submenu and the camera switch to the GIF entry.
    input.keys({kComma});
    QThread::msleep(800);
    input.keys({kDown});
    input.keys({kDown});
    input.keys({kDown});
    input.keys({kReturn});
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel HUD"), 5000, false)) << "the console stayed up";
    QThread::msleep(1500); // the area selection comes up over the screen

    input.moveTo({300, 300});
    input.press();
    for (int step = 1; step <= 10; ++step) {
        input.moveTo({300 + step * 48, 300 + step * 27});
        QThread::msleep(30);
    }
    input.release();
    ASSERT_TRUE(waitForPackage(RecordingState::recording, 20000)) << "the GIF take never started";
    QThread::msleep(3000 + 5500); // the countdown, then five seconds of recording
    EXPECT_EQ(callAction(QStringLiteral("StopRecording")).contains(QStringLiteral("stopped")), true);

    std::optional<QString> gif;
    const QDeadlineTimer deadline(120000);
    while (!gif && !deadline.hasExpired()) {
        QThread::msleep(250);
        gif = gifIn(packages());
    }
    ASSERT_TRUE(gif) << "no GIF in the take's exports folder";

    // The GIF is on the clipboard once it is in its folder; ask until it is.
    QByteArray pasted;
    for (int attempt = 0; attempt < 20 && !pasted.startsWith("GIF89a"); ++attempt) {
        QProcess xclip;
        xclip.setProcessEnvironment(rig.environment());
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                              QStringLiteral("-t"), QStringLiteral("image/gif"), QStringLiteral("-o")});
        ASSERT_TRUE(xclip.waitForFinished(10000)) << "xclip hangs";
        pasted = xclip.readAllStandardOutput();
        if (!pasted.startsWith("GIF89a")) QThread::msleep(500);
    }
    QFile file(*gif);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(pasted.startsWith("GIF89a")) << pasted.left(16).toHex().toStdString();
    EXPECT_EQ(pasted, bytes) << "the clipboard holds the GIF's own bytes";
    ASSERT_GE(bytes.size(), 13);
    EXPECT_TRUE(bytes.endsWith(";")) << "a complete GIF ends with its trailer";
    const int width = std::uint8_t(bytes[6]) | (std::uint8_t(bytes[7]) << 8);
    EXPECT_NEAR(width, 480, 4) << "the GIF shows the dragged area";
    EXPECT_EQ(packages().size(), 1u);
    EXPECT_TRUE(packages().front().load().tags.contains(QStringLiteral("GIF")));
}

} // namespace
} // namespace vistrel
