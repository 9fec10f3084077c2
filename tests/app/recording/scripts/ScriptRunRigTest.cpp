// A recording script run from a link with the remote-control token, end to end on a private
// desktop: the application records while the script clicks a labelled button of another
// application's window (found over AT-SPI), clicks its field and types into it; the notice names
// the link's caller, cleaned; the take ends ready, stopped remotely.

#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "VistrelCore/project/ProjectStore.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/LaunchedApp.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdio>

namespace vistrel {
namespace {

const QString kToken = QString(64, QChar('7'));

// Run by the test below in a child process on the rig's display: the window the script drives.
TEST(ScriptHelperWindow, DISABLED_ShowsAButtonAndAField) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Guest Book"));
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(1200, 500, 420, 160);
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton(QStringLiteral("Greet"));
    auto* field = new QLineEdit;
    field->setAccessibleName(QStringLiteral("Your name"));
    layout->addWidget(button);
    layout->addWidget(field);
    QObject::connect(button, &QPushButton::clicked, [] {
        std::printf("clicked\n");
        std::fflush(stdout);
    });
    QObject::connect(field, &QLineEdit::textChanged, [](const QString& text) {
        std::printf("text:%s\n", text.toUtf8().constData());
        std::fflush(stdout);
    });
    window.show();
    window.activateWindow();
    QTimer::singleShot(800, [] {
        std::printf("shown\n");
        std::fflush(stdout);
    });
    QTimer::singleShot(120000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

class ScriptRunRigTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }

    void TearDown() override {
        for (QProcess* process : {&app, &helper}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->kill();
            process->waitForFinished(10000);
        }
    }

    QString config() const { return home.filePath(QStringLiteral("config")); }
    QString projects() const { return home.filePath(QStringLiteral("Projects")); }

    QProcessEnvironment environment() const { return launcher.environment(); }

    // Reads the helper's output until it holds `line` or the time runs out.
    bool helperSaid(const QByteArray& line, int milliseconds) {
        const QDeadlineTimer deadline(milliseconds);
        while (!(helperOutput += helper.readAllStandardOutput()).contains("\n" + line + "\n")) {
            if (deadline.hasExpired()) return false;
            helper.waitForReadyRead(200);
        }
        return true;
    }

    std::optional<ProjectPackage> readyTake(int milliseconds) const {
        const QDeadlineTimer deadline(milliseconds);
        while (!deadline.hasExpired()) {
            for (const ProjectPackage& package : ProjectStore::listProjectsOrEmpty(projects())) {
                try {
                    if (package.load().state == RecordingState::ready) return package;
                } catch (const std::exception&) {
                    // Still being written.
                }
            }
            QThread::msleep(200);
        }
        return std::nullopt;
    }

    DesktopRig rig{DesktopRig::Options{.sound = true, .accessibility = true}};
    QTemporaryDir home;
    LaunchedApp launcher{rig, home.path(),
                         {.uiTesting = std::nullopt,
                          .projects = projects(),
                          .variables = {{QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")}}}};
    QProcess& app = launcher.process();
    QProcess helper;
    QByteArray helperOutput = "\n";
};

TEST_F(ScriptRunRigTest, ALinkWithTheTokenRunsAScriptThatClicksAndTypesInAnotherApp) {
    ASSERT_TRUE(rig.switchAccessibilityOn()) << "the accessibility bus never answered";
    ASSERT_TRUE(QDir().mkpath(config()));
    IniSettingsSuite(config() + QStringLiteral("/com.vistrel.shared.ini"))
        .setText(QStringLiteral("remoteControlToken"), kToken);
    IniSettingsSuite standard(config() + QStringLiteral("/vistrel.ini"));

    ASSERT_TRUE(launcher.start());
    X11Windows screen(rig.display());
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel"), 20000)) << "the Hub never showed";

    // The helper comes up last, so it is the frontmost window and holds the keyboard.
    helper.setProcessEnvironment(environment());
    helper.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=ScriptHelperWindow.*"),
                  QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(helperSaid("shown", 30000)) << "the helper window never showed";

    const QString scriptPath = home.filePath(QStringLiteral("guest-book.json"));
    QFile script(scriptPath);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(R"({"name": "Guest book", "padding": 0.5,
                     "steps": [{"click": "Greet"}, {"click": "your name"}, {"type": "Ada Lovelace"}]})");
    script.close();

    QUrl link(QStringLiteral("vistrel://run"));
    link.setQuery(QStringLiteral("path=%1&caller=%2&token=%3")
                      .arg(QString::fromUtf8(QUrl::toPercentEncoding(scriptPath)),
                           QStringLiteral("%0A%20QA%09Bot%E2%80%AE%07"), kToken));
    QProcess second;
    second.setProcessEnvironment(environment());
    second.start(vistrel::testpaths::app(), {link.toString(QUrl::FullyEncoded)});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0) << "the link was not handed to the running app";

    const std::optional<X11Windows::Window> notice =
        screen.waitFor(QStringLiteral("Vistrel Capture Notice"), 10000);
    ASSERT_TRUE(notice) << "no notice named the caller";
    EXPECT_EQ(notice->geometry.top(), 12);
    EXPECT_LE(std::abs(notice->geometry.center().x() - DesktopRig::kWidth / 2), 1);
    // The notice is drawn once it is mapped: wait until its sentence shows, then keep a picture.
    QImage picture;
    const QDeadlineTimer painted(5000);
    do {
        picture = screen.grabScreen().copy(notice->geometry.adjusted(-24, -12, 24, 12));
    } while (picture.pixel(picture.rect().center()) == picture.pixel(0, 0) && !painted.hasExpired());
    QDir().mkpath(vistrel::testpaths::build(u"/screenshots"));
    picture.save(vistrel::testpaths::build(u"/screenshots/remote-notice-rig.png"));
    EXPECT_EQ(standard.text(QStringLiteral("remote.lastCaptureNotice")),
              QStringLiteral("Script started by QA Bot"));

    EXPECT_TRUE(helperSaid("clicked", 60000)) << "the button was never clicked";
    EXPECT_TRUE(helperSaid("text:Ada Lovelace", 60000)) << "typed: " << helperOutput.toStdString();

    const std::optional<ProjectPackage> take = readyTake(90000);
    ASSERT_TRUE(take) << "the scripted take never became ready";
    QFile log(take->fileURL(QStringLiteral("recording-log.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("stopped via: remote"));
    EXPECT_GT(take->load().sourceDuration, 1.5);
    // The run puts the countdown back once the take is finished.
    const QDeadlineTimer restored(10000);
    while (standard.text(QStringLiteral("rec.countdown")) == QStringLiteral("0") && !restored.hasExpired())
        QThread::msleep(100);
    EXPECT_EQ(standard.text(QStringLiteral("rec.countdown")).value_or("3"), QStringLiteral("3"))
        << "the countdown the user chose is kept";
}

} // namespace
} // namespace vistrel
