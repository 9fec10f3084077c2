#pragma once

// A report of an issue to Vistrel's developers: a new mail message, unsent, that the user's mail
// application opens, to the support address ("help.supportAddress", else ours), with the version
// in its subject and this computer's system and the question "What happened:" in its body.

#include <QString>
#include <QUrl>

#include <functional>

namespace vistrel {

class SettingsSuite;

namespace IssueReport {

inline const QString addressKey = QStringLiteral("help.supportAddress");
inline const QString defaultAddress = QStringLiteral("support@vistrel.com");

// "mailto:" the address with the subject "Vistrel <version> issue" ("?" without a version) and
// the body "<system>\n\nWhat happened:\n", both encoded as a query.
QUrl mailURL(const QString& address, const QString& version, const QString& system);

// Opens the message for this application and computer through `open`; when nothing can open it
// (no mail application), `tell` says where to write instead.
void open(const SettingsSuite* settings, const std::function<bool(const QUrl&)>& open,
          const std::function<void(const QString&)>& tell);

} // namespace IssueReport

} // namespace vistrel
