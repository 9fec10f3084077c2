#include "Vistrel/shell/IssueReport.h"

#include "VistrelCore/platform/SettingsSuite.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QUrlQuery>

namespace vistrel::IssueReport {

QUrl mailURL(const QString& address, const QString& version, const QString& system) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    QUrlQuery query;
    const QString shownVersion = version.trimmed().isEmpty() ? QStringLiteral("?") : version.trimmed();
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Vistrel %1 issue").arg(shownVersion));
    query.addQueryItem(QStringLiteral("body"), system + QStringLiteral("\n\nWhat happened:\n"));
    url.setQuery(query);
    return url;
}

void open(const SettingsSuite* settings, const std::function<bool(const QUrl&)>& open,
          const std::function<void(const QString&)>& tell) {
    QString address = defaultAddress;
    if (const std::optional<QString> stored = settings ? settings->text(addressKey) : std::nullopt;
        stored && !stored->trimmed().isEmpty())
        address = stored->trimmed();
    const QUrl url = mailURL(address, QCoreApplication::applicationVersion(), QSysInfo::prettyProductName());
    if (url.isValid() && open && open(url)) return;
    if (tell)
        tell(QCoreApplication::translate("IssueReport",
                                         "No mail application opened the report. Write to %1 and say what happened.")
                 .arg(address));
}

} // namespace vistrel::IssueReport
