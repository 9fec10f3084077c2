#pragma once

#include "Vistrel/cloud/CloudError.h"
#include "Vistrel/cloud/CloudRecords.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

class HttpCall;
class Keychain;
class SettingsSuite;

// The client of Vistrel's cloud service (JSON over https, a bearer token from the keyring item
// "cloud.token"): the signed-in account as state the views watch, and every request of the
// service through request(). The address setting and the token are read again for each request.
// The network library is opened with the first request, never at start.
//
// Safety: the token goes only to a safe address (CloudAddress) and follows no redirect to another
// origin; ids go into paths as single encoded segments; reply bodies are capped. Signing out
// deletes the token before the service is told, and replies of requests sent before the last
// sign-out change no state.
//
// Main thread. Every operation ends by calling its `done` exactly once, never before it returned.
class VistrelCloud final : public QObject {
    Q_OBJECT
public:
    static inline const QString tokenAccount = QStringLiteral("cloud.token");
    static constexpr qint64 largestReplyBytes = 16 * 1024 * 1024;
    static constexpr qint64 largeBodyBytes = 1'000'000;

    struct Environment {
        std::shared_ptr<SettingsSuite> settings; // the standard suite when none
        // The desktop's secret service; none: nobody can sign in here (the token is never stored
        // in the clear).
        std::shared_ptr<Keychain> keychain;
        QString builtInAddress;   // the build's service address when empty
        QString computerName;     // this computer's host name when empty
        int idleTimeoutMs = 30'000;       // a request with no data moving for this long fails as timed out
        int largeIdleTimeoutMs = 600'000; // the same for bodies over largeBodyBytes
    };

    using Progress = std::function<void(qint64 sentBytes)>;
    template <typename T>
    using Done = std::function<void(const cloud::CloudResult<T>&)>;
    using Finished = std::function<void(const cloud::CloudDone&)>;

    // One request in flight; cancel() ends it as a cancellation (a time-out never does).
    class Call {
    public:
        void cancel();

    private:
        friend class VistrelCloud;
        std::weak_ptr<HttpCall> exchange_;
    };

    explicit VistrelCloud(Environment environment, QObject* parent = nullptr);
    ~VistrelCloud() override;

    // The process's client, made on first use with install()'s environment.
    static VistrelCloud& shared();
    static void install(Environment environment);

    const std::optional<cloud::Me>& me() const { return me_; }
    bool loading() const { return loading_; }
    const std::optional<QString>& error() const { return error_; }
    // Whether a token is stored (signed in, account perhaps not loaded yet).
    bool hasToken() const;
    // Whether a secret service is there to keep a token.
    bool canKeepToken() const { return environment_.keychain != nullptr; }
    // The base address requests go to now; none when unset or not safe.
    std::optional<QUrl> baseURL() const;

    // The request routine. `path` is below the base address, without a leading slash; ids in it
    // must come from pathSegment(). The body goes out only with a method other than "GET".
    // `auth`: send the token and take a 401 reply as signing out.
    std::shared_ptr<Call> request(const QString& method, const QString& path, const std::optional<QByteArray>& body,
                                  const QString& contentType, bool auth, Progress progress,
                                  Done<QByteArray> done);

    // Sign-in and the account.
    void sendCode(const QString& email, Finished done);
    void verify(const QString& email, const QString& code, Finished done);
    // Ends signed out at once, whether or not the service answers.
    void logout();
    void refresh(std::function<void()> done = {});
    void updateName(const QString& name, Finished done);
    // "Vistrel on " and this computer's name.
    QString deviceLabel() const;

    // Workspaces.
    void createWorkspace(const QString& name, Finished done);
    void acceptInvite(const QString& codeOrLink, Finished done);
    void setRole(const QString& role, const QString& userId, const QString& workspaceId, Finished done);
    void removeMember(const QString& userId, const QString& workspaceId, Finished done);
    void invite(const QString& email, const QString& role, const QString& workspaceId, Finished done);
    void revokeInvite(const QString& email, const QString& workspaceId, Finished done);
    void deleteWorkspace(const QString& id, Finished done);
    void workspaceDetail(const QString& id, Done<cloud::WorkspaceDetail> done);

    // Hosted videos (the upload is CloudUpload).
    void loadVideos(Done<QList<cloud::Video>> done);
    void workspaceVideos(const QString& id, Done<QList<cloud::Video>> done);
    void deleteVideo(const QString& id, Finished done);

signals:
    void meChanged();
    void loadingChanged();
    void errorChanged();

private:
    // The request with the token given (none: no "Authorization" header).
    std::shared_ptr<Call> start(const QString& method, const QString& path, const std::optional<QByteArray>& body,
                                const QString& contentType, const std::optional<QString>& token, bool signOutOn401,
                                Progress progress, Done<QByteArray> done);
    void videos(const QString& path, Done<QList<cloud::Video>> done);
    void setMe(std::optional<cloud::Me> me);
    void setLoading(bool loading);
    void setError(std::optional<QString> error);
    void signOutLocally();
    // An authorised request with an optional JSON body, whose reply is not read.
    void send(const QString& method, const QString& path, const std::optional<QJsonObject>& body, Finished done,
              bool refreshAfter = false);
    // Ends `done` with a failure on the next turn of the event loop.
    template <typename T>
    void failSoon(const cloud::CloudError& error, Done<T> done);

    Environment environment_;
    QList<std::weak_ptr<HttpCall>> inFlight_; // dropped unanswered with the client
    std::optional<cloud::Me> me_;
    bool loading_ = false;
    std::optional<QString> error_;
    int signOuts_ = 0; // replies of requests sent before the latest sign-out are dropped
};

} // namespace vistrel
