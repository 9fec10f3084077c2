#include "Vistrel/cloud/VistrelCloud.h"

#include "Vistrel/cloud/CloudAddress.h"
#include "Vistrel/platform/NetworkModule.h"
#include "Vistrel/platform/Keychain.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QTimer>

namespace vistrel {

using namespace cloud;

namespace {

std::optional<VistrelCloud::Environment>& installedEnvironment() {
    static std::optional<VistrelCloud::Environment> environment;
    return environment;
}

QByteArray json(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

// The reply's top-level object; none when the body is not one.
std::optional<QJsonObject> replyObject(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    return document.object();
}

} // namespace

void VistrelCloud::Call::cancel() {
    if (const std::shared_ptr<HttpCall> exchange = exchange_.lock()) exchange->abort();
}

VistrelCloud::VistrelCloud(Environment environment, QObject* parent)
    : QObject(parent), environment_(std::move(environment)) {
    if (!environment_.settings) environment_.settings = standardSettingsSuite();
    if (environment_.builtInAddress.isEmpty()) environment_.builtInAddress = builtInBaseURL;
}

VistrelCloud::~VistrelCloud() {
    // Requests still out end unanswered: their replies must not reach a client being torn down.
    for (const std::weak_ptr<HttpCall>& exchange : inFlight_)
        if (const std::shared_ptr<HttpCall> call = exchange.lock()) call->drop();
}

void VistrelCloud::install(Environment environment) { installedEnvironment() = std::move(environment); }

VistrelCloud& VistrelCloud::shared() {
    // Lives as long as the process, like the views that watch it.
    static VistrelCloud* cloud = new VistrelCloud(installedEnvironment().value_or(Environment{}));
    return *cloud;
}

bool VistrelCloud::hasToken() const {
    return environment_.keychain && environment_.keychain->read(tokenAccount).has_value();
}

std::optional<QUrl> VistrelCloud::baseURL() const {
    return serviceAddress(environment_.settings->text(baseURLKey), environment_.builtInAddress);
}

void VistrelCloud::setMe(std::optional<Me> me) {
    if (me_ == me) return;
    me_ = std::move(me);
    emit meChanged();
}

void VistrelCloud::setLoading(bool loading) {
    if (loading_ == loading) return;
    loading_ = loading;
    emit loadingChanged();
}

void VistrelCloud::setError(std::optional<QString> error) {
    if (error_ == error) return;
    error_ = std::move(error);
    emit errorChanged();
}

void VistrelCloud::signOutLocally() {
    if (environment_.keychain) environment_.keychain->remove(tokenAccount);
    ++signOuts_;
    setMe(std::nullopt);
}

template <typename T>
void VistrelCloud::failSoon(const CloudError& error, Done<T> done) {
    QTimer::singleShot(0, this, [error, done = std::move(done)] {
        if (done) done(CloudResult<T>::failure(error));
    });
}

std::shared_ptr<VistrelCloud::Call> VistrelCloud::request(const QString& method, const QString& path,
                                                          const std::optional<QByteArray>& body,
                                                          const QString& contentType, bool auth, Progress progress,
                                                          Done<QByteArray> done) {
    std::optional<QString> token;
    if (auth && environment_.keychain) token = environment_.keychain->read(tokenAccount);
    return start(method, path, body, contentType, token, auth, std::move(progress), std::move(done));
}

std::shared_ptr<VistrelCloud::Call> VistrelCloud::start(const QString& method, const QString& path,
                                                        const std::optional<QByteArray>& body,
                                                        const QString& contentType,
                                                        const std::optional<QString>& token, bool signOutOn401,
                                                        Progress progress, Done<QByteArray> done) {
    auto call = std::make_shared<Call>();
    const std::optional<QUrl> base = baseURL();
    const std::optional<QUrl> address = base ? requestAddress(*base, path) : std::nullopt;
    if (!address) {
        failSoon(CloudError::noServer(), std::move(done));
        return call;
    }
    QString whyNot;
    HttpTransport* transport = NetworkModule::transport(&whyNot);
    if (!transport) {
        failSoon(CloudError{0, QStringLiteral("offline"), whyNot}, std::move(done));
        return call;
    }
    HttpRequest request;
    request.method = method.toLatin1();
    request.url = *address;
    const bool large = body && body->size() > largeBodyBytes;
    request.idleTimeoutMs = large ? environment_.largeIdleTimeoutMs : environment_.idleTimeoutMs;
    // The token may go to the same origin only: a redirect elsewhere ends as its own status.
    request.redirects = HttpRequest::Redirects::sameOrigin;
    // A reply larger than any the service sends is not read into memory.
    request.largestReplyBytes = largestReplyBytes;
    const bool sendsBody = body && method != QLatin1String("GET");
    if (sendsBody) {
        request.headers.emplaceBack("Content-Type", contentType.toLatin1());
        request.body = *body;
    }
    if (token) request.headers.emplaceBack("Authorization", "Bearer " + token->toUtf8());
    if (progress) request.sent = [progress](qint64 sent, qint64) { progress(sent); };
    const int signOuts = signOuts_;
    QPointer<VistrelCloud> self(this);
    request.done = [self, call, signOuts, signOutOn401, done = std::move(done)](const HttpReply& reply) {
        if (!self) return;
        const qint64 status = reply.status.value_or(0);
        auto finish = [&done](CloudResult<QByteArray> result) {
            if (done) done(result);
        };
        switch (reply.failure) {
        case HttpReply::Failure::none:
        case HttpReply::Failure::redirect:
        case HttpReply::Failure::content:
            // A refused redirect or a content error still carries its status; without one, nothing came.
            if (reply.failure != HttpReply::Failure::none && !reply.status)
                return finish(CloudResult<QByteArray>::failure(CloudError::offline()));
            break;
        case HttpReply::Failure::aborted:
            return finish(CloudResult<QByteArray>::failure(CloudError::cancellation()));
        case HttpReply::Failure::tooLarge:
            return finish(CloudResult<QByteArray>::failure(CloudError::badResponse(status)));
        case HttpReply::Failure::timedOut:
            return finish(CloudResult<QByteArray>::failure(CloudError::timeout()));
        case HttpReply::Failure::transfer:
            return finish(CloudResult<QByteArray>::failure(CloudError::offline()));
        }
        if (status == 401 && signOutOn401 && signOuts == self->signOuts_) self->signOutLocally();
        if (status >= 200 && status <= 299) return finish(CloudResult<QByteArray>::success(reply.body, status));
        finish(CloudResult<QByteArray>::failure(CloudError::fromReply(status, reply.body)));
    };
    const std::shared_ptr<HttpCall> exchange = transport->send(std::move(request));
    call->exchange_ = exchange;
    inFlight_.removeIf([](const std::weak_ptr<HttpCall>& e) { return e.expired(); });
    inFlight_.append(exchange);
    return call;
}

QString VistrelCloud::deviceLabel() const {
    QString name = environment_.computerName.isEmpty() ? QSysInfo::machineHostName() : environment_.computerName;
    if (name.isNull()) name = tr("this computer");
    return tr("Vistrel on %1").arg(name);
}

void VistrelCloud::send(const QString& method, const QString& path, const std::optional<QJsonObject>& body,
                        Finished done, bool refreshAfter) {
    request(method, path, body ? std::optional<QByteArray>(json(*body)) : std::nullopt,
            QStringLiteral("application/json"), true, {},
            [this, refreshAfter, done = std::move(done)](const CloudResult<QByteArray>& result) {
                if (!result.ok()) {
                    if (done) done(CloudDone::failure(*result.error));
                    return;
                }
                if (!refreshAfter) {
                    if (done) done(CloudDone::success({}));
                    return;
                }
                refresh([done] {
                    if (done) done(CloudDone::success({}));
                });
            });
}

void VistrelCloud::sendCode(const QString& email, Finished done) {
    request(QStringLiteral("POST"), QStringLiteral("api/auth/code"), json({{QStringLiteral("email"), email}}),
            QStringLiteral("application/json"), false, {}, [done = std::move(done)](const CloudResult<QByteArray>& result) {
                if (done) done(result.ok() ? CloudDone::success({}) : CloudDone::failure(*result.error));
            });
}

void VistrelCloud::verify(const QString& email, const QString& code, Finished done) {
    if (!environment_.keychain) {
        // Without a secret service the token would have nowhere safe to live.
        failSoon(CloudError{0, QStringLiteral("no_keyring"),
                            tr("There's no keyring on this computer to keep your sign-in, so you stay signed out. "
                               "Start your desktop's keyring (such as GNOME Keyring) and try again.")},
                 std::move(done));
        return;
    }
    const QJsonObject body{{QStringLiteral("email"), email},
                           {QStringLiteral("code"), code},
                           {QStringLiteral("label"), deviceLabel()}};
    request(QStringLiteral("POST"), QStringLiteral("api/auth/verify"), json(body), QStringLiteral("application/json"),
            false, {}, [this, done = std::move(done)](const CloudResult<QByteArray>& result) {
                auto finish = [&done](const CloudDone& outcome) {
                    if (done) done(outcome);
                };
                if (!result.ok()) return finish(CloudDone::failure(*result.error));
                const std::optional<QJsonObject> reply = replyObject(*result.value);
                const QJsonValue token = reply ? reply->value(QLatin1String("token")) : QJsonValue();
                const std::optional<Me> user = reply ? decodeMe(reply->value(QLatin1String("user"))) : std::nullopt;
                if (!token.isString() || !user) return finish(CloudDone::failure(CloudError::badResponse(result.status)));
                try {
                    environment_.keychain->save(token.toString(), tokenAccount);
                } catch (const Keychain::Failure& failure) {
                    return finish(CloudDone::failure(CloudError{0, QStringLiteral("keychain"), failure.description()}));
                }
                setMe(*user);
                finish(CloudDone::success({}));
            });
}

void VistrelCloud::logout() {
    // The token goes first, so it is gone even when the service never answers or the app quits.
    const std::optional<QString> token =
        environment_.keychain ? environment_.keychain->read(tokenAccount) : std::nullopt;
    signOutLocally();
    if (!token) return;
    start(QStringLiteral("POST"), QStringLiteral("api/auth/logout"), std::nullopt, QStringLiteral("application/json"),
          token, false, {}, {});
}

void VistrelCloud::refresh(std::function<void()> done) {
    if (!hasToken()) {
        setMe(std::nullopt);
        if (done) QTimer::singleShot(0, this, done);
        return;
    }
    setLoading(true);
    const int signOuts = signOuts_;
    request(QStringLiteral("GET"), QStringLiteral("api/me"), std::nullopt, QStringLiteral("application/json"), true, {},
            [this, signOuts, done = std::move(done)](const CloudResult<QByteArray>& result) {
                if (signOuts == signOuts_) {
                    const std::optional<QJsonObject> reply = result.ok() ? replyObject(*result.value) : std::nullopt;
                    const std::optional<Me> user = reply ? decodeMe(reply->value(QLatin1String("user"))) : std::nullopt;
                    if (user) {
                        setMe(*user);
                        setError(std::nullopt);
                    } else if (result.ok()) {
                        setError(CloudError::badResponse(result.status).message);
                    } else if (result.error->status != 401 && !result.error->cancelled) {
                        setError(result.error->message);
                    }
                }
                setLoading(false);
                if (done) done();
            });
}

void VistrelCloud::updateName(const QString& name, Finished done) {
    const int signOuts = signOuts_;
    request(QStringLiteral("PATCH"), QStringLiteral("api/me"), json({{QStringLiteral("name"), name}}),
            QStringLiteral("application/json"), true, {},
            [this, signOuts, done = std::move(done)](const CloudResult<QByteArray>& result) {
                auto finish = [&done](const CloudDone& outcome) {
                    if (done) done(outcome);
                };
                if (!result.ok()) return finish(CloudDone::failure(*result.error));
                const std::optional<QJsonObject> reply = replyObject(*result.value);
                const std::optional<Me> user = reply ? decodeMe(reply->value(QLatin1String("user"))) : std::nullopt;
                if (!user) return finish(CloudDone::failure(CloudError::badResponse(result.status)));
                if (signOuts == signOuts_) setMe(*user);
                finish(CloudDone::success({}));
            });
}

void VistrelCloud::createWorkspace(const QString& name, Finished done) {
    send(QStringLiteral("POST"), QStringLiteral("api/workspaces"), QJsonObject{{QStringLiteral("name"), name}},
         std::move(done), true);
}

void VistrelCloud::acceptInvite(const QString& codeOrLink, Finished done) {
    send(QStringLiteral("POST"), QStringLiteral("api/invites/accept"),
         QJsonObject{{QStringLiteral("token"), inviteToken(codeOrLink)}}, std::move(done), true);
}

void VistrelCloud::setRole(const QString& role, const QString& userId, const QString& workspaceId, Finished done) {
    const auto workspace = pathSegment(workspaceId);
    const auto user = pathSegment(userId);
    if (!workspace || !user) return failSoon(CloudError::badResponse(0), std::move(done));
    send(QStringLiteral("PATCH"), QStringLiteral("api/workspaces/%1/members/%2").arg(*workspace, *user),
         QJsonObject{{QStringLiteral("role"), role}}, std::move(done));
}

void VistrelCloud::removeMember(const QString& userId, const QString& workspaceId, Finished done) {
    const auto workspace = pathSegment(workspaceId);
    const auto user = pathSegment(userId);
    if (!workspace || !user) return failSoon(CloudError::badResponse(0), std::move(done));
    send(QStringLiteral("DELETE"), QStringLiteral("api/workspaces/%1/members/%2").arg(*workspace, *user), std::nullopt,
         std::move(done), true);
}

void VistrelCloud::invite(const QString& email, const QString& role, const QString& workspaceId, Finished done) {
    const auto workspace = pathSegment(workspaceId);
    if (!workspace) return failSoon(CloudError::badResponse(0), std::move(done));
    send(QStringLiteral("POST"), QStringLiteral("api/workspaces/%1/invites").arg(*workspace),
         QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("role"), role}}, std::move(done));
}

void VistrelCloud::revokeInvite(const QString& email, const QString& workspaceId, Finished done) {
    const auto workspace = pathSegment(workspaceId);
    if (!workspace) return failSoon(CloudError::badResponse(0), std::move(done));
    send(QStringLiteral("DELETE"), QStringLiteral("api/workspaces/%1/invites?email=%2").arg(*workspace, queryValue(email)),
         std::nullopt, std::move(done));
}

void VistrelCloud::deleteWorkspace(const QString& id, Finished done) {
    const auto workspace = pathSegment(id);
    if (!workspace) return failSoon(CloudError::badResponse(0), std::move(done));
    send(QStringLiteral("DELETE"), QStringLiteral("api/workspaces/") + *workspace, std::nullopt, std::move(done), true);
}

void VistrelCloud::workspaceDetail(const QString& id, Done<WorkspaceDetail> done) {
    const auto workspace = pathSegment(id);
    if (!workspace) return failSoon(CloudError::badResponse(0), std::move(done));
    request(QStringLiteral("GET"), QStringLiteral("api/workspaces/") + *workspace, std::nullopt,
            QStringLiteral("application/json"), true, {},
            [done = std::move(done)](const CloudResult<QByteArray>& result) {
                if (!done) return;
                if (!result.ok()) return done(CloudResult<WorkspaceDetail>::failure(*result.error));
                const std::optional<QJsonObject> reply = replyObject(*result.value);
                const auto detail = reply ? decodeWorkspaceDetail(*reply) : std::nullopt;
                done(detail ? CloudResult<WorkspaceDetail>::success(*detail)
                            : CloudResult<WorkspaceDetail>::failure(CloudError::badResponse(result.status)));
            });
}

void VistrelCloud::loadVideos(Done<QList<Video>> done) { videos(QStringLiteral("api/videos"), std::move(done)); }

void VistrelCloud::workspaceVideos(const QString& id, Done<QList<Video>> done) {
    const auto workspace = pathSegment(id);
    if (!workspace) return failSoon(CloudError::badResponse(0), std::move(done));
    videos(QStringLiteral("api/workspaces/%1/videos").arg(*workspace), std::move(done));
}

void VistrelCloud::videos(const QString& path, Done<QList<Video>> done) {
    request(QStringLiteral("GET"), path, std::nullopt, QStringLiteral("application/json"), true, {},
            [done = std::move(done)](const CloudResult<QByteArray>& result) {
                if (!done) return;
                if (!result.ok()) return done(CloudResult<QList<Video>>::failure(*result.error));
                const std::optional<QJsonObject> reply = replyObject(*result.value);
                const auto videos = reply ? decodeVideos(reply->value(QLatin1String("videos"))) : std::nullopt;
                done(videos ? CloudResult<QList<Video>>::success(*videos)
                            : CloudResult<QList<Video>>::failure(CloudError::badResponse(result.status)));
            });
}

void VistrelCloud::deleteVideo(const QString& id, Finished done) {
    const auto video = pathSegment(id);
    if (!video) return failSoon(CloudError::badResponse(0), std::move(done));
    send(QStringLiteral("DELETE"), QStringLiteral("api/videos/") + *video, std::nullopt, std::move(done));
}

} // namespace vistrel
