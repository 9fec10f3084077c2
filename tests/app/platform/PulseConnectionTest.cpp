// Connecting to the sound server: ready on the rig's server, and a clear error (never a hang)
// for a server that is missing, refuses, or takes the connection and never answers.

#include "Vistrel/platform/linux/pulse/PulseConnection.h"

#include "VistrelCore/support/UserFacingError.h"
#include "tests/support/DesktopRig.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vistrel {
namespace {

// A socket that takes connections into its backlog and never says a word.
class SilentServer {
public:
    explicit SilentServer(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = path.toLocal8Bit();
        if (fd_ < 0 || std::size_t(name.size()) >= sizeof(address.sun_path)) return;
        std::copy(name.begin(), name.end(), address.sun_path);
        listening_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 && ::listen(fd_, 4) == 0;
    }
    ~SilentServer() {
        if (fd_ >= 0) ::close(fd_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    bool isListening() const { return listening_; }

private:
    int fd_;
    bool listening_ = false;
};

// Points the process's sound clients at `server` while it lives.
class PulseServerVariable {
public:
    explicit PulseServerVariable(const QString& server)
        : saved_(qEnvironmentVariableIsSet("PULSE_SERVER") ? std::optional(qgetenv("PULSE_SERVER")) : std::nullopt) {
        qputenv("PULSE_SERVER", server.toUtf8());
    }
    ~PulseServerVariable() {
        if (saved_) qputenv("PULSE_SERVER", *saved_);
        else qunsetenv("PULSE_SERVER");
    }

private:
    std::optional<QByteArray> saved_;
};

TEST(PulseConnectionTest, ReadyOnTheServerAndAnErrorWhenThereIsNoneOrItNeverAnswers) {
    const DesktopRig rig(DesktopRig::Options{.sound = true});
    {
        PulseConnection connection;
        const PulseConnection::Lock lock(connection);
        EXPECT_EQ(pa_context_get_state(connection.context()), PA_CONTEXT_READY);
    }

    QTemporaryDir folder;
    const QString silentPath = folder.filePath(QStringLiteral("silent"));
    const SilentServer silent(silentPath);
    ASSERT_TRUE(silent.isListening());
    struct Case {
        const char* name;
        QString server;
    };
    const Case cases[] = {
        {"no socket", QStringLiteral("unix:") + folder.filePath(QStringLiteral("missing"))},
        {"silent server", QStringLiteral("unix:") + silentPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PulseServerVariable variable(c.server);
        EXPECT_THROW({ const PulseConnection connection(std::chrono::milliseconds(300)); }, UserFacingError);
    }
}

} // namespace
} // namespace vistrel
