#pragma once

// Keeps one running application per user. The first instance listens on a local socket in the
// user's runtime folder (mode 0700, the socket itself user-only) and accepts connections only
// from processes of its own user. A later launch hands its links and files (or "activate" when
// it has none) to the first one and exits.
//
// Wire format, both ways: messages of a 4-byte big-endian length and that many bytes of UTF-8;
// an empty message ends the batch and the listener answers one byte "k" once it took them.
//
// Plain Unix sockets under Qt's event loop: Qt Network would bring a dozen shared libraries
// (Kerberos, OpenSSL's libcrypto, libproxy) to every start for this one socket.

#include <QObject>
#include <QStringList>

#include <map>
#include <optional>
#include <memory>

class QSocketNotifier;

namespace vistrel {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kMaxMessageBytes = 64 * 1024;
    static constexpr int kMaxMessages = 256;
    static inline const QString activateMessage = QStringLiteral("activate");
    // Stands for a link longer than a message may be, which the instance says it cannot open
    // rather than dropping it unseen.
    static inline const QString linkTooLongMessage = QStringLiteral("link-too-long");

    // "<runtime folder>/vistrel-app.socket"; the runtime folder is $XDG_RUNTIME_DIR, or a 0700
    // folder of our own under the temporary folder when it is unset.
    static QString socketPath();

    // What a relaunch hands the new process, followed by the old process's id: the new one waits
    // for the old one to let go of the socket instead of forwarding to it and exiting.
    static inline const QString relaunchedFromFlag = QStringLiteral("--relaunched-from");
    // The flag and this process's id, for the process a relaunch starts.
    static QStringList relaunchArguments();
    // The old process's id when `arguments` carry the relaunch flag with a valid id.
    static std::optional<qint64> relaunchedFrom(const QStringList& arguments);
    // Whether an instance listens on the socket now.
    static bool isHeld();
    // Waits until process `previousPid` has ended and nobody listens on the socket, or until
    // `timeoutMs` has passed; true when both are so.
    static bool waitForRelease(qint64 previousPid, int timeoutMs = 10000);

    // Sends the messages to a running instance; true once it acknowledged them.
    static bool forward(const QStringList& messages, int timeoutMs = 3000);

    // What a launch's arguments ask of the running instance: each link or file as a URL text
    // (relative paths made absolute against `workingFolder`), each "--shortcut NAME" as its hot
    // key's message (see ShortcutCommand.h), or "activate" when there are none.
    static QStringList messagesFor(const QStringList& arguments, const QString& workingFolder);

    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // Starts listening, replacing a socket that no running instance answers on. False when
    // another instance listens (or the socket cannot be made).
    bool listen();

signals:
    // One batch of a later launch, on the main thread.
    void messagesReceived(const QStringList& messages);

private:
    struct Connection;

    void accept();
    void readFrom(int fd);
    void drop(int fd);

    int listener_ = -1;
    QSocketNotifier* listening_ = nullptr;
    std::map<int, std::unique_ptr<Connection>> connections_;
};

} // namespace vistrel
