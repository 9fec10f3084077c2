#include "Vistrel/shell/SingleInstance.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <thread>
#include <unistd.h>

namespace vistrel {
namespace {

int connectTo(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    memcpy(address.sun_path, native.constData(), size_t(native.size()));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
        previous = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", previous); }

    QTemporaryDir runtime;
    QByteArray previous;
};

TEST_F(SingleInstanceTest, ALaterLaunchHandsItsMessagesToTheListener) {
    SingleInstance first;
    ASSERT_TRUE(first.listen());
    SingleInstance second;
    EXPECT_FALSE(second.listen()) << "two instances listened at once";
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(SingleInstance::socketPath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u) << "the socket is open to other users";

    QList<QStringList> received;
    QObject::connect(&first, &SingleInstance::messagesReceived, [&](const QStringList& m) { received << m; });
    const QStringList sent{"vistrel://record/pause?token=abc", "file:///tmp/Demo.vistrel", "activate"};
    bool delivered = false;
    std::thread client([&] { delivered = SingleInstance::forward(sent); });
    const QDeadlineTimer deadline(5000);
    while (received.isEmpty() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The acknowledgement is written before the batch is handed on; let the client read it.
    const QDeadlineTimer drain(2000);
    while (!drain.hasExpired() && !delivered) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    client.join();
    EXPECT_TRUE(delivered);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.front(), sent);
}

TEST_F(SingleInstanceTest, AnOversizedMessageIsRefusedAndNothingIsDelivered) {
    SingleInstance first;
    ASSERT_TRUE(first.listen());
    int batches = 0;
    QObject::connect(&first, &SingleInstance::messagesReceived, [&](const QStringList&) { ++batches; });
    const int fd = connectTo(SingleInstance::socketPath());
    ASSERT_GE(fd, 0);
    QByteArray head(4, '\0');
    qToBigEndian<quint32>(quint32(SingleInstance::kMaxMessageBytes + 1), head.data());
    ASSERT_EQ(::write(fd, head.constData(), 4), 4);
    // The listener hangs up: reading gives end of file.
    bool closed = false;
    const QDeadlineTimer deadline(2000);
    while (!closed && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        char byte;
        closed = ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
    }
    ::close(fd);
    EXPECT_TRUE(closed);
    EXPECT_EQ(batches, 0);
}

TEST_F(SingleInstanceTest, ASocketLeftByACrashedInstanceIsReplaced) {
    const QByteArray path = QFile::encodeName(SingleInstance::socketPath());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    memcpy(address.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd); // the file stays, nobody listens
    EXPECT_FALSE(SingleInstance::forward({"activate"}, 500));
    SingleInstance instance;
    EXPECT_TRUE(instance.listen());
}

TEST(SingleInstanceMessagesTest, ArgumentsBecomeLinksOrActivate) {
    EXPECT_EQ(SingleInstance::messagesFor({}, "/home/u"), QStringList{"activate"});
    EXPECT_EQ(SingleInstance::messagesFor({"-platform", "xcb", "vistrel://shot/take?mode=area", "Demo.vistrel",
                                           "/tmp/a b.vistrelpreset"},
                                          "/home/u"),
              (QStringList{"vistrel://shot/take?mode=area", "file:///home/u/Demo.vistrel",
                           "file:///tmp/a%20b.vistrelpreset"}));
    // A desktop shortcut's command names its action; an unknown name runs nothing and is no file.
    EXPECT_EQ(SingleInstance::messagesFor({"--shortcut", "toggle-recording"}, "/home/u"),
              QStringList{"shortcut:toggle-recording"});
    EXPECT_EQ(SingleInstance::messagesFor({"--shortcut", "format-disk", "--shortcut", "shot-area"}, "/home/u"),
              QStringList{"shortcut:shot-area"});
    EXPECT_EQ(SingleInstance::messagesFor({"--shortcut", "nonsense"}, "/home/u"), QStringList{"activate"});
    // A link longer than a message may be is not dropped unseen: the instance is told of it.
    const QString huge = QStringLiteral("vistrel://record/start?title=") + QString(120 * 1024, u'a');
    EXPECT_EQ(SingleInstance::messagesFor({huge, "vistrel://shot/take"}, "/home/u"),
              (QStringList{SingleInstance::linkTooLongMessage, "vistrel://shot/take"}));
}

// A stand-in for the old instance during a relaunch: a process that listens on the socket for
// `holdMs` and then exits. Only system calls run in the child.
pid_t holdSocket(const QString& path, int holdMs) {
    const QByteArray native = QFile::encodeName(path);
    const pid_t child = ::fork();
    if (child != 0) return child;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    memcpy(address.sun_path, native.constData(), size_t(native.size()));
    ::unlink(native.constData());
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0)
        ::_exit(1);
    const timespec hold{holdMs / 1000, long(holdMs % 1000) * 1000000L};
    ::nanosleep(&hold, nullptr);
    ::_exit(0);
}

TEST_F(SingleInstanceTest, ARelaunchWaitsUntilTheOldInstanceHasLetGoOfTheSocket) {
    const pid_t old = holdSocket(SingleInstance::socketPath(), 600);
    ASSERT_GT(old, 0);
    // Reaped as soon as it ends, as the desktop would reap the old instance.
    std::thread reaper([old] { ::waitpid(old, nullptr, 0); });
    const QDeadlineTimer ready(2000);
    while (!SingleInstance::isHeld() && !ready.hasExpired()) ::usleep(10000);
    ASSERT_TRUE(SingleInstance::isHeld());
    // Without the wait the new instance would forward to the old one and exit with it.
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(SingleInstance::waitForRelease(old, 5000));
    EXPECT_GE(waited.elapsed(), 300);
    reaper.join();
    EXPECT_FALSE(SingleInstance::isHeld());
    SingleInstance fresh;
    EXPECT_TRUE(fresh.listen()) << "the relaunched instance takes the socket over";
}

TEST_F(SingleInstanceTest, ARelaunchGivesUpWaitingOnAnInstanceThatStays) {
    const pid_t old = holdSocket(SingleInstance::socketPath(), 3000);
    std::thread reaper([old] { ::waitpid(old, nullptr, 0); });
    const QDeadlineTimer ready(2000);
    while (!SingleInstance::isHeld() && !ready.hasExpired()) ::usleep(10000);
    EXPECT_FALSE(SingleInstance::waitForRelease(old, 300));
    ::kill(old, SIGTERM);
    reaper.join();
}

TEST_F(SingleInstanceTest, TheRelaunchFlagCarriesTheOldProcessAndIsNoFile) {
    const struct {
        QStringList arguments;
        std::optional<qint64> pid;
    } cases[] = {
        {{"--relaunched-from", "4242"}, 4242},
        {{"vistrel://record", "--relaunched-from", "17"}, 17},
        {{"--relaunched-from"}, std::nullopt},
        {{"--relaunched-from", "x"}, std::nullopt},
        {{"--relaunched-from", "-3"}, std::nullopt},
        {{"4242"}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SingleInstance::relaunchedFrom(c.arguments), c.pid) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(SingleInstance::messagesFor({"--relaunched-from", "4242"}, "/tmp"), QStringList{"activate"});
    const QStringList own = SingleInstance::relaunchArguments();
    EXPECT_EQ(SingleInstance::relaunchedFrom(own), QCoreApplication::applicationPid());
}

} // namespace
} // namespace vistrel
