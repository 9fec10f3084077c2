#pragma once

// Vistrel Help: the questions and answers on the help site ("help.site", else ours), opened in
// the user's web browser.

#include <QString>
#include <QUrl>

#include <functional>

namespace vistrel {

class SettingsSuite;

namespace HelpSite {

inline const QString siteKey = QStringLiteral("help.site");
inline const QString defaultSite = QStringLiteral("https://vistrel.com");

// The help page's address: the site with "/faq".
QUrl address(const SettingsSuite* settings);

// Opens the help page through `open`; when nothing can open it (no web browser starts), `tell`
// says so and gives the address to open by hand.
void open(const SettingsSuite* settings, const std::function<bool(const QUrl&)>& open,
          const std::function<void(const QString&)>& tell);

} // namespace HelpSite

} // namespace vistrel
