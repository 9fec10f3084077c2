// The web capture on a private desktop, the way a user reaches it: the shot capturer's web mode
// (here through the desktop action on the session bus) opens "Capture a web page" over the Hub;
// an address and Return render the page (the UI-testing fixture page) with the engine opened
// from its library, save it in the Shots folder and close the sheet. A picture of the sheet over
// the Hub is written for review (webshot-screenshots/ in the build folder).

#include "tests/support/DesktopRig.h"
#include "tests/support/LaunchedApp.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr std::uint32_t kReturn = 0xff0d;

TEST(WebCaptureRig, TheWebModeOpensTheSheetOverTheHubAndSavesThePage) {
    DesktopRig rig{DesktopRig::Options{.sound = false, .windowManager = true}};
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Quits the app as the test ends, however it ends.
    LaunchedApp app{rig, home.path()};
    ASSERT_TRUE(app.start());
    const QProcessEnvironment env = app.environment();

    X11Windows screen(rig.display());
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel"), 20000)) << "the Hub never showed";
    // The desktop actions come on the bus once the application has settled after its first window.
    QString busError;
    bool called = false;
    for (int attempt = 0; attempt < 40 && !called; ++attempt) {
        QProcess bus;
        bus.setProcessEnvironment(env);
        bus.start(QStringLiteral("gdbus"), {"call", "--session", "--dest", "com.vistrel.Vistrel", "--object-path",
                                            "/com/vistrel/Vistrel", "--method", "com.vistrel.Vistrel.TakeScreenshot", "web"});
        ASSERT_TRUE(bus.waitForFinished(10000));
        called = bus.exitCode() == 0;
        busError = QString::fromUtf8(bus.readAllStandardError());
        if (!called) QThread::msleep(250);
    }
    ASSERT_TRUE(called) << busError.toStdString();
    const auto sheet = screen.waitFor(QStringLiteral("Capture a web page"), 10000);
    ASSERT_TRUE(sheet) << "the web capture sheet never showed";
    QThread::msleep(500);
    const QDir pictures(vistrel::testpaths::build(u"/webshot-screenshots"));
    QDir().mkpath(pictures.path());
    EXPECT_TRUE(screen.grabScreen().save(pictures.filePath(QStringLiteral("sheet-over-hub.png"))));
    if (qEnvironmentVariableIsSet("VISTREL_WEBSHOT_SCREENS"))
        screen.grabScreen().save(qEnvironmentVariable("VISTREL_WEBSHOT_SCREENS") + QStringLiteral("/rig-sheet-over-hub.png"));

    // The address field has the focus: type and press Return.
    SyntheticInput input(rig.display());
    input.type(QStringLiteral("example.com"));
    input.keys({kReturn});
    EXPECT_TRUE(screen.waitFor(QStringLiteral("Capture a web page"), 60000, false)) << "the sheet stayed open";

    QString original;
    for (QDirIterator it(home.path(), {QStringLiteral("original.png")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        original = it.next();
    ASSERT_FALSE(original.isEmpty()) << "no shot was saved";
    EXPECT_TRUE(original.contains(QStringLiteral("/Shots/"))) << original.toStdString();
    const QSize size = QImageReader(original).size();
    EXPECT_EQ(size.width(), 2880); // the desktop width at two pixels per CSS pixel
    EXPECT_GT(size.height(), 1800);
}

} // namespace
} // namespace vistrel
