#include "Vistrel/services/Diagnostics.h"

#include "VistrelCore/platform/SettingsSuite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <utility>
#include <vector>

namespace vistrel {

const QString Diagnostics::optInKey = QStringLiteral("telemetry.optIn");

Diagnostics::Diagnostics(QString folder, std::shared_ptr<SettingsSuite> settings)
    : folder_(std::move(folder)), settings_(std::move(settings)) {}

Diagnostics& Diagnostics::shared() {
    static Diagnostics instance(defaultFolder(), standardSettingsSuite());
    return instance;
}

QString Diagnostics::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Vistrel/Diagnostics");
}

void Diagnostics::setEnabled(bool enabled) {
    subscribed_ = enabled;
}

bool Diagnostics::optIn() const {
    const auto stored = settings_ ? settings_->text(optInKey) : std::nullopt;
    return stored && *stored == QLatin1String("true");
}

void Diagnostics::setOptIn(bool enabled) {
    if (settings_) settings_->setText(optInKey, enabled ? QStringLiteral("true") : QStringLiteral("false"));
    setEnabled(enabled);
}

void Diagnostics::launch() {
    setEnabled(optIn());
    prune();
}

QString Diagnostics::diagnosticsFolder() const {
    QDir().mkpath(folder_);
    return folder_;
}

void Diagnostics::deliver(const QList<QByteArray>& payloads, const QString& kind) {
    if (subscribed_) write(payloads, kind);
}

void Diagnostics::write(const QList<QByteArray>& payloads, const QString& kind) {
    const QString folder = diagnosticsFolder();
    for (const QByteArray& payload : payloads) {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().left(8);
        const QString name = QStringLiteral("%1-%2-%3.json")
                                 .arg(kind)
                                 .arg(QDateTime::currentSecsSinceEpoch())
                                 .arg(id);
        QFile file(folder + u'/' + name);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(payload);
    }
    prune();
}

void Diagnostics::prune(const QDateTime& now) const {
    const QDir dir(folder_);
    if (!dir.exists()) return;
    std::vector<std::pair<QDateTime, QString>> reports;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::System | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        if (entry.suffix() != QLatin1String("json")) continue;
        QDateTime modified = entry.lastModified().toUTC();
        // A date that cannot be read (a dangling link, say) sorts as the oldest.
        if (!entry.exists() || !modified.isValid()) modified = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
        reports.emplace_back(modified, entry.absoluteFilePath());
    }
    std::stable_sort(reports.begin(), reports.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    const QDateTime cutOff = now.addSecs(-keptSeconds);
    for (std::size_t position = 0; position < reports.size(); ++position) {
        if (position >= std::size_t(keptFiles) || reports[position].first < cutOff)
            QFile::remove(reports[position].second);
    }
}

} // namespace vistrel
