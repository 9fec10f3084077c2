#pragma once

// Why a request of the cloud service did not succeed: a failure record (the HTTP status, 0 when
// no reply came; a code; the sentence shown to the user), or a cancellation that shows nothing.

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

namespace vistrel::cloud {

struct CloudError {
    qint64 status = 0;
    QString code;    // "no_server", "bad_response", "timeout", "offline", the service's own, "http_<status>"
    QString message; // what the user reads
    bool cancelled = false; // stopped by the caller: no record, nothing shown

    static CloudError noServer();
    static CloudError badResponse(qint64 status);
    static CloudError timeout();
    static CloudError offline();
    static CloudError cancellation();
    // From an error reply: the body's string "error" and "message" when it is a JSON object,
    // else "http_<status>" and "The server returned an error (HTTP <status>)."
    static CloudError fromReply(qint64 status, const QByteArray& body);

    bool operator==(const CloudError&) const = default;
};

// An operation's outcome: its value, or why there is none.
template <typename T>
struct CloudResult {
    std::optional<T> value;
    std::optional<CloudError> error;
    // The HTTP status of the reply a value was read from (any 2xx); 0 when none came with it.
    qint64 status = 0;

    static CloudResult success(T v, qint64 status = 0) { return {std::move(v), std::nullopt, status}; }
    static CloudResult failure(CloudError e) { return {std::nullopt, std::move(e)}; }
    bool ok() const { return !error.has_value(); }
};

using CloudDone = CloudResult<std::monostate>;

} // namespace vistrel::cloud
