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

// Opens the help page through `open`, which calls the function it is given when no web browser
// started for it (none found, or the one found refused to run); `tell` then says so and gives
// the address to open by hand.
using Opener = std::function<void(const QUrl&, std::function<void()> failed)>;
void open(const SettingsSuite* settings, const Opener& open, std::function<void(const QString&)> tell);

} // namespace HelpSite

} // namespace vistrel
