#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Where the assistant finds a language model server: a base address typed in the settings, read
// strictly, and whether it stays on this computer. Requests go to a host off this computer only
// after the user confirmed that very host. Pure; safe on any thread.
namespace vistrel::ModelServerAddress {

// The settings' keys in the standard suite: the base address, the model picked from the server's
// list, and the one host off this computer the user agreed to send requests to.
inline const QString serverKey = QStringLiteral("assistant.modelServer");
inline const QString modelKey = QStringLiteral("assistant.model");
inline const QString confirmedHostKey = QStringLiteral("assistant.modelServer.confirmedHost");

// "http://127.0.0.1:11434", the address local model servers answer on by default.
QString defaultAddress();

// The typed address as an http or https base URL without user name, password, query or fragment
// and without a trailing slash; none for anything else.
std::optional<QUrl> parse(const QString& text);

// Whether the URL's host is this computer: "localhost", "::1" or an address in 127.0.0.0/8 (as
// the URL reads it: other spellings of an address are read as the four numbers they stand for).
// Any name but "localhost" counts as elsewhere, whatever it resolves to.
bool isLoopback(const QUrl& url);

// Whether requests may go to the URL: on this computer, or the host the user confirmed.
bool allowed(const QUrl& url, const QString& confirmedHost);

} // namespace vistrel::ModelServerAddress
