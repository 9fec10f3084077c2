// The transport over Qt Network, the one part of the application that links it. Built into the
// network module only (NetworkModule opens it); its entry point is the one exported symbol.

#include "Vistrel/platform/HttpTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <memory>

namespace vistrel {
namespace {

// The main thread's managers (one through the desktop's proxy, one past it) go with the
// application object.
QNetworkAccessManager& mainManager(bool direct) {
    static QPointer<QNetworkAccessManager> managers[2];
    QPointer<QNetworkAccessManager>& made = managers[direct ? 1 : 0];
    if (!made) {
        made = new QNetworkAccessManager(QCoreApplication::instance());
        if (direct) made->setProxy(QNetworkProxy::NoProxy);
    }
    return *made;
}

HttpReply::Failure failureOf(QNetworkReply::NetworkError error) {
    if (error == QNetworkReply::NoError) return HttpReply::Failure::none;
    if (error == QNetworkReply::InsecureRedirectError || error == QNetworkReply::TooManyRedirectsError)
        return HttpReply::Failure::redirect;
    // Qt ends a transfer that timed out as cancelled too; our own aborts are marked apart.
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        return HttpReply::Failure::timedOut;
    if (error < QNetworkReply::ContentAccessDenied) return HttpReply::Failure::transfer;
    return HttpReply::Failure::content;
}

class QtHttpCall final : public HttpCall, public std::enable_shared_from_this<QtHttpCall> {
public:
    void start(HttpRequest request) {
        request_ = std::move(request);
        QNetworkRequest made(request_.url);
        made.setTransferTimeout(request_.idleTimeoutMs);
        made.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          request_.redirects == HttpRequest::Redirects::sameOrigin
                              ? QNetworkRequest::SameOriginRedirectPolicy
                              : QNetworkRequest::ManualRedirectPolicy);
        made.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        for (const auto& [name, value] : request_.headers)
            made.setRawHeader(name, value);
        // A worker's exchange runs on its own event loop, with a manager of its own.
        const bool onMain = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
        if (!onMain) {
            own_ = std::make_unique<QNetworkAccessManager>();
            if (request_.direct) own_->setProxy(QNetworkProxy::NoProxy);
        }
        QNetworkAccessManager& network = onMain ? mainManager(request_.direct) : *own_;
        if (request_.device)
            reply_ = network.sendCustomRequest(made, request_.method, request_.device);
        else if (request_.body && request_.method != "GET")
            reply_ = network.sendCustomRequest(made, request_.method, *request_.body);
        else if (request_.method == "GET")
            reply_ = network.get(made);
        else
            reply_ = network.sendCustomRequest(made, request_.method);
        // The exchange lives while its reply does.
        self_ = shared_from_this();
        QNetworkReply* reply = reply_;
        if (request_.sent)
            QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [this](qint64 sent, qint64 total) {
                if (sent != 0 || total != 0) request_.sent(sent, total); // (0, 0): Qt's note that the body is done
            });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, reply] {
            if (ending_ != End::none) return;
            const QByteArray piece = reply->readAll();
            if (request_.largestReplyBytes > 0 && body_.size() + piece.size() > request_.largestReplyBytes) {
                ending_ = End::tooLarge;
                return reply->abort();
            }
            body_.append(piece);
            if (request_.received && !piece.isEmpty()) request_.received(piece);
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] { finish(reply); });
    }

    void abort() override {
        if (!reply_ || ending_ != End::none) return;
        ending_ = End::aborted;
        reply_->abort();
    }

    void drop() override {
        if (!reply_) return;
        request_.done = {};
        ending_ = End::dropped;
        QNetworkReply* reply = reply_;
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
        reply_ = nullptr;
        self_.reset(); // may end this object
    }

private:
    enum class End { none, aborted, tooLarge, dropped };

    void finish(QNetworkReply* reply) {
        reply->disconnect();
        reply->deleteLater();
        reply_ = nullptr;
        HttpReply made;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid()) made.status = status.toInt();
        made.headers = reply->rawHeaderPairs();
        if (ending_ == End::aborted) {
            made.failure = HttpReply::Failure::aborted;
        } else if (ending_ == End::tooLarge) {
            made.failure = HttpReply::Failure::tooLarge;
        } else {
            made.failure = failureOf(reply->error());
            const QByteArray rest = reply->readAll();
            if (request_.largestReplyBytes > 0 && body_.size() + rest.size() > request_.largestReplyBytes) {
                made.failure = HttpReply::Failure::tooLarge;
            } else {
                body_.append(rest);
                if (request_.received && !rest.isEmpty()) request_.received(rest);
            }
        }
        if (made.failure != HttpReply::Failure::tooLarge) made.body = std::move(body_);
        if (made.failure != HttpReply::Failure::none) made.errorText = reply->errorString();
        // Still inside the reply's signal: its manager goes later, the reply with it.
        if (own_) own_.release()->deleteLater();
        const std::shared_ptr<QtHttpCall> keep = std::move(self_);
        if (auto done = std::move(request_.done)) done(made);
    }

    std::unique_ptr<QNetworkAccessManager> own_; // first: its replies go before it
    HttpRequest request_;
    QPointer<QNetworkReply> reply_;
    QByteArray body_;
    End ending_ = End::none;
    std::shared_ptr<QtHttpCall> self_;
};

class QtHttpTransport final : public HttpTransport {
public:
    std::shared_ptr<HttpCall> send(HttpRequest request) override {
        auto call = std::make_shared<QtHttpCall>();
        call->start(std::move(request));
        return call;
    }
};

} // namespace
} // namespace vistrel

extern "C" __attribute__((visibility("default"))) vistrel::HttpTransport* vistrel_http_transport() {
    static vistrel::QtHttpTransport transport;
    return &transport;
}
