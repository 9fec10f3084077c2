#include "CloudTestServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace vistrel::testing {

namespace {

QByteArray json(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

QByteArray reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 413: return "Payload Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

QByteArray error(const char* code, const char* message) {
    return json({{QStringLiteral("error"), QLatin1String(code)}, {QStringLiteral("message"), QLatin1String(message)}});
}

} // namespace

struct CloudTestServer::Connection {
    bool headersRead = false;
    Request request;
    qint64 length = 0;
    std::optional<Fault> fault;
};

QString CloudTestServer::Request::query(const QString& key) const {
    const qsizetype at = rawPath.indexOf('?');
    if (at < 0) return {};
    return QUrlQuery(QString::fromLatin1(rawPath.mid(at + 1))).queryItemValue(key, QUrl::FullyDecoded);
}

CloudTestServer::CloudTestServer() : server_(new QTcpServer(this)) {
    server_->listen(QHostAddress::LocalHost, 0);
    port_ = server_->serverPort();
    connect(server_, &QTcpServer::newConnection, this, &CloudTestServer::accept);
}

CloudTestServer::~CloudTestServer() = default;

QString CloudTestServer::address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

QList<CloudTestServer::Request> CloudTestServer::requestsTo(const QByteArray& method, const QString& pathStart) const {
    QList<Request> found;
    for (const Request& request : requests_)
        if (request.method == method && QString::fromLatin1(request.rawPath).startsWith(pathStart)) found.append(request);
    return found;
}

QString CloudTestServer::inviteTokenFor(const QString& workspaceId, const QString& email) const {
    return workspaces_.value(workspaceId).inviteTokens.value(email);
}

void CloudTestServer::accept() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        auto connection = std::make_shared<Connection>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, connection] {
            QByteArray& buffer = pending_[socket];
            buffer += socket->readAll();
            if (!connection->headersRead) {
                const qsizetype end = buffer.indexOf("\r\n\r\n");
                if (end < 0) return;
                const QList<QByteArray> lines = buffer.left(end).split('\n');
                const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
                Request& request = connection->request;
                request.method = first.value(0);
                request.rawPath = first.value(1);
                const QByteArray path = request.rawPath.left(request.rawPath.indexOf('?') < 0 ? request.rawPath.size()
                                                                                             : request.rawPath.indexOf('?'));
                for (const QByteArray& segment : path.split('/'))
                    if (!segment.isEmpty()) request.segments.append(QUrl::fromPercentEncoding(segment));
                for (qsizetype i = 1; i < lines.size(); ++i) {
                    const qsizetype colon = lines[i].indexOf(':');
                    if (colon > 0)
                        request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
                }
                connection->length = request.headers.value("content-length").toLongLong();
                connection->headersRead = true;
                buffer.remove(0, end + 4);
                if (fault) connection->fault = fault(request);
            }
            if (connection->fault && connection->fault->cut && buffer.size() * 2 >= connection->length) {
                requests_.append(connection->request);
                socket->abort();
                socket->deleteLater();
                pending_.remove(socket);
                return;
            }
            if (buffer.size() < connection->length) return;
            connection->request.body = buffer.left(connection->length);
            pending_.remove(socket);
            requests_.append(connection->request);
            const std::optional<Fault> chosen = connection->fault;
            const Request request = connection->request;
            if (chosen && chosen->hang) return;
            auto answer = [this, socket, request, chosen] {
                if (chosen && chosen->status) write(socket, *chosen->status, chosen->body, chosen->contentType);
                else respond(socket, request);
            };
            if (chosen && chosen->delayMs > 0) QTimer::singleShot(chosen->delayMs, socket, answer);
            else answer();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] { pending_.remove(socket); });
    }
}

void CloudTestServer::write(QTcpSocket* socket, int status, const QByteArray& body, const QByteArray& contentType) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
    if (status == 302) head += "Location: http://elsewhere.invalid/api/me\r\n";
    head += "Content-Type: " + contentType + "\r\nContent-Length: " + QByteArray::number(body.size()) +
            "\r\nConnection: close\r\n\r\n";
    socket->write(head + body);
    socket->disconnectFromHost();
}

void CloudTestServer::respond(QTcpSocket* socket, const Request& request) {
    const Answer answer = serve(request);
    write(socket, answer.status, answer.body, "application/json");
}

QString CloudTestServer::userFor(const Request& request) const {
    const QByteArray header = request.headers.value("authorization");
    if (!header.startsWith("Bearer ")) return {};
    return sessions_.value(QString::fromUtf8(header.mid(7)));
}

QString CloudTestServer::ensureUser(const QString& email) {
    for (auto it = users_.begin(); it != users_.end(); ++it)
        if (it->value(QLatin1String("email")).toString() == email) return it.key();
    const QString id = QStringLiteral("user-%1").arg(next_++);
    users_.insert(id, {{QStringLiteral("id"), id}, {QStringLiteral("email"), email}});
    return id;
}

QJsonObject CloudTestServer::userJSON(const QString& id) const {
    QJsonObject user = users_.value(id);
    QJsonArray workspaces;
    for (auto it = workspaces_.begin(); it != workspaces_.end(); ++it)
        for (const QJsonObject& member : it->members)
            if (member.value(QLatin1String("userId")).toString() == id)
                workspaces.append(QJsonObject{{QStringLiteral("id"), it.key()},
                                              {QStringLiteral("name"), it->name},
                                              {QStringLiteral("role"), member.value(QLatin1String("role"))}});
    user.insert(QStringLiteral("workspaces"), workspaces);
    return user;
}

void CloudTestServer::addVideo(const QString& email, const QJsonObject& video) {
    const QString owner = ensureUser(email);
    const QString id = video.value(QLatin1String("id")).toString();
    videos_.insert(id, video);
    videoOwners_.insert(id, owner);
}

QString CloudTestServer::addWorkspace(const QString& ownerEmail, const QString& name) {
    const QString owner = ensureUser(ownerEmail);
    const QString id = QStringLiteral("ws-%1").arg(next_++);
    Workspace workspace{.name = name, .members = {}, .invites = {}, .inviteTokens = {}};
    workspace.members.append({{QStringLiteral("userId"), owner},
                              {QStringLiteral("email"), ownerEmail},
                              {QStringLiteral("role"), QStringLiteral("owner")}});
    workspaces_.insert(id, workspace);
    return id;
}

CloudTestServer::Answer CloudTestServer::serve(const Request& request) {
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QStringList& s = request.segments;
    const QByteArray& method = request.method;
    if (s.value(0) != QLatin1String("api")) return {404, error("not_found", "No such path.")};
    if (s.size() == 3 && s[1] == QLatin1String("auth") && s[2] == QLatin1String("code") && method == "POST") {
        codes_.insert(body.value(QLatin1String("email")).toString(), QStringLiteral("%1").arg(100000 + next_++));
        return {200, "{}"};
    }
    if (s.size() == 3 && s[1] == QLatin1String("auth") && s[2] == QLatin1String("verify") && method == "POST") {
        const QString email = body.value(QLatin1String("email")).toString();
        if (!codes_.contains(email) || codes_.value(email) != body.value(QLatin1String("code")).toString())
            return {400, error("invalid_code", "That code isn't right. Check the latest e-mail and try again.")};
        codes_.remove(email);
        const QString user = ensureUser(email);
        const QString token = QStringLiteral("tok-%1-secret").arg(next_++);
        sessions_.insert(token, user);
        return {200, json({{QStringLiteral("token"), token}, {QStringLiteral("user"), userJSON(user)}})};
    }
    const QString user = userFor(request);
    if (user.isEmpty()) return {401, error("unauthorized", "Sign in again.")};
    if (s.size() == 3 && s[1] == QLatin1String("auth") && s[2] == QLatin1String("logout")) {
        sessions_.remove(QString::fromUtf8(request.headers.value("authorization").mid(7)));
        return {204, {}};
    }
    if (s.size() == 2 && s[1] == QLatin1String("me")) {
        if (method == "PATCH") users_[user].insert(QStringLiteral("name"), body.value(QLatin1String("name")));
        return {200, json({{QStringLiteral("user"), userJSON(user)}})};
    }
    if (s.size() == 2 && s[1] == QLatin1String("workspaces") && method == "POST") {
        const QString id = addWorkspace(users_.value(user).value(QLatin1String("email")).toString(),
                                        body.value(QLatin1String("name")).toString());
        return {201, json({{QStringLiteral("id"), id}})};
    }
    if (s.size() == 3 && s[1] == QLatin1String("invites") && s[2] == QLatin1String("accept")) {
        const QString token = body.value(QLatin1String("token")).toString();
        for (auto it = workspaces_.begin(); it != workspaces_.end(); ++it)
            for (auto invite = it->inviteTokens.begin(); invite != it->inviteTokens.end(); ++invite)
                if (invite.value() == token) {
                    QString role;
                    for (qsizetype i = 0; i < it->invites.size(); ++i)
                        if (it->invites[i].value(QLatin1String("email")).toString() == invite.key()) {
                            role = it->invites[i].value(QLatin1String("role")).toString();
                            it->invites.removeAt(i);
                            break;
                        }
                    it->members.append({{QStringLiteral("userId"), user},
                                        {QStringLiteral("email"), users_.value(user).value(QLatin1String("email"))},
                                        {QStringLiteral("role"), role}});
                    it->inviteTokens.erase(invite);
                    return {200, "{}"};
                }
        return {400, error("invalid_invite", "That invite isn't valid any more.")};
    }
    if (s.size() >= 3 && s[1] == QLatin1String("workspaces")) {
        if (!workspaces_.contains(s[2])) return {404, error("not_found", "No such workspace.")};
        Workspace& workspace = workspaces_[s[2]];
        if (s.size() == 3 && method == "GET") {
            QJsonArray members, invites;
            for (const QJsonObject& member : workspace.members)
                members.append(member);
            for (const QJsonObject& invite : workspace.invites)
                invites.append(invite);
            QJsonObject record{{QStringLiteral("id"), s[2]}, {QStringLiteral("name"), workspace.name}};
            for (const QJsonObject& member : workspace.members)
                if (member.value(QLatin1String("userId")).toString() == user)
                    record.insert(QStringLiteral("role"), member.value(QLatin1String("role")));
            return {200, json({{QStringLiteral("workspace"), record},
                               {QStringLiteral("members"), members},
                               {QStringLiteral("invites"), invites}})};
        }
        if (s.size() == 3 && method == "DELETE") {
            workspaces_.remove(s[2]);
            return {204, {}};
        }
        if (s.size() == 5 && s[3] == QLatin1String("members")) {
            for (qsizetype i = 0; i < workspace.members.size(); ++i)
                if (workspace.members[i].value(QLatin1String("userId")).toString() == s[4]) {
                    if (method == "DELETE") workspace.members.removeAt(i);
                    else workspace.members[i].insert(QStringLiteral("role"), body.value(QLatin1String("role")));
                    return {204, {}};
                }
            return {404, error("not_found", "No such member.")};
        }
        if (s.size() == 4 && s[3] == QLatin1String("invites") && method == "POST") {
            const QString email = body.value(QLatin1String("email")).toString();
            workspace.invites.append({{QStringLiteral("email"), email},
                                      {QStringLiteral("role"), body.value(QLatin1String("role"))},
                                      {QStringLiteral("expiresAt"), QStringLiteral("2027-01-05T10:00:00Z")}});
            workspace.inviteTokens.insert(email, QStringLiteral("inv%1").arg(next_++));
            return {201, "{}"};
        }
        if (s.size() == 4 && s[3] == QLatin1String("invites") && method == "DELETE") {
            const QString email = request.query(QStringLiteral("email"));
            for (qsizetype i = 0; i < workspace.invites.size(); ++i)
                if (workspace.invites[i].value(QLatin1String("email")).toString() == email) {
                    workspace.invites.removeAt(i);
                    workspace.inviteTokens.remove(email);
                    return {204, {}};
                }
            return {404, error("not_found", "No such invite.")};
        }
        if (s.size() == 4 && s[3] == QLatin1String("videos")) {
            QJsonArray videos;
            for (auto it = videos_.begin(); it != videos_.end(); ++it)
                if (it->value(QLatin1String("workspaceId")).toString() == s[2]) videos.append(*it);
            return {200, json({{QStringLiteral("videos"), videos}})};
        }
    }
    if (s.size() == 2 && s[1] == QLatin1String("videos") && method == "GET") {
        QJsonArray videos;
        for (auto it = videos_.begin(); it != videos_.end(); ++it)
            if (videoOwners_.value(it.key()) == user) videos.append(*it);
        return {200, json({{QStringLiteral("videos"), videos}})};
    }
    if (s.size() == 2 && s[1] == QLatin1String("videos") && method == "POST") {
        const QString id = QStringLiteral("vid-%1").arg(next_++, 6, 10, QLatin1Char('0'));
        const QJsonObject video{{QStringLiteral("id"), id},
                                {QStringLiteral("url"), QStringLiteral("https://watch.vistrel.test/v/") + id},
                                {QStringLiteral("title"), body.value(QLatin1String("title"))},
                                {QStringLiteral("status"), QStringLiteral("uploading")},
                                {QStringLiteral("workspaceId"), body.value(QLatin1String("workspaceId"))},
                                {QStringLiteral("visibility"), body.value(QLatin1String("visibility"))},
                                {QStringLiteral("hasPassword"), body.contains(QLatin1String("password"))},
                                {QStringLiteral("allowComments"), body.value(QLatin1String("allowComments"))},
                                {QStringLiteral("allowDownload"), body.value(QLatin1String("allowDownload"))},
                                {QStringLiteral("bytes"), body.value(QLatin1String("bytes"))},
                                {QStringLiteral("duration"), body.value(QLatin1String("duration"))},
                                {QStringLiteral("views"), 0},
                                {QStringLiteral("createdAt"), QStringLiteral("2026-12-29T03:00:00Z")}};
        videos_.insert(id, video);
        videoOwners_.insert(id, user);
        Upload upload;
        upload.title = body.value(QLatin1String("title")).toString();
        upload.bytes = body.value(QLatin1String("bytes")).toInteger();
        upload.created = body;
        uploads_.insert(id, upload);
        return {201, json({{QStringLiteral("video"), video}, {QStringLiteral("partSize"), partSize}})};
    }
    if (s.size() >= 3 && s[1] == QLatin1String("videos")) {
        const QString id = s[2];
        if (!videos_.contains(id)) return {404, error("not_found", "No such video.")};
        Upload& upload = uploads_[id];
        if (s.size() == 3 && method == "DELETE") {
            videos_.remove(id);
            upload.deleted = true;
            return {204, {}};
        }
        if (s.size() == 5 && s[3] == QLatin1String("parts") && method == "PUT") {
            const int number = s[4].toInt();
            upload.parts.insert(number, request.body.size());
            upload.received += request.body.size();
            return {200, json({{QStringLiteral("partNumber"), number}, {QStringLiteral("etag"), QStringLiteral("etag-%1").arg(number)}})};
        }
        if (s.size() == 4 && s[3] == QLatin1String("complete") && method == "POST") {
            upload.completed = true;
            videos_[id].insert(QStringLiteral("status"), QStringLiteral("processing"));
            return {200, json({{QStringLiteral("video"), videos_.value(id)}})};
        }
        if (s.size() == 4 && s[3] == QLatin1String("poster")) {
            upload.poster = request.body;
            return {204, {}};
        }
        if (s.size() == 4 && s[3] == QLatin1String("captions")) {
            upload.captions = request.body;
            return {204, {}};
        }
    }
    return {404, error("not_found", "No such path.")};
}

} // namespace vistrel::testing
