#include "Vistrel/shell/HelpSite.h"

#include "VistrelCore/platform/SettingsSuite.h"

#include <QCoreApplication>

namespace vistrel::HelpSite {

QUrl address(const SettingsSuite* settings) {
    QString site = defaultSite;
    if (const std::optional<QString> stored = settings ? settings->text(siteKey) : std::nullopt;
        stored && !stored->trimmed().isEmpty())
        site = stored->trimmed();
    while (site.endsWith(u'/')) site.chop(1);
    return QUrl(site + QStringLiteral("/faq"));
}

void open(const SettingsSuite* settings, const Opener& open, std::function<void(const QString&)> tell) {
    const QUrl url = address(settings);
    const auto failed = [url, tell = std::move(tell)] {
        if (tell)
            tell(QCoreApplication::translate(
                     "HelpSite", "No web browser started for Vistrel Help. Open %1 in your browser.")
                     .arg(url.toString()));
    };
    if (url.isValid() && open) open(url, failed);
    else failed();
}

} // namespace vistrel::HelpSite
