#include "Vistrel/services/Diagnostics.h"

#include "Vistrel/services/CrashReporter.h"
#include "Vistrel/services/HangWatchdog.h"
#include "Vistrel/services/ReportContext.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QCoreApplication>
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

Diagnostics::Diagnostics(QString folder, std::shared_ptr<SettingsSuite> settings, Reporting reporting)
    : folder_(std::move(folder)), settings_(std::move(settings)), reporting_(reporting) {}

Diagnostics::~Diagnostics() {
    setEnabled(false);
}

Diagnostics& Diagnostics::shared() {
    static Diagnostics instance(defaultFolder(), standardSettingsSuite(), Reporting::thisProcess);
    return instance;
}

QString Diagnostics::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Vistrel/Diagnostics");
}

void Diagnostics::setEnabled(bool enabled) {
    if (subscribed_.exchange(enabled) == enabled) return;
    if (reporting_ == Reporting::thisProcess) watch(enabled);
}

void Diagnostics::setWindowList(std::function<QStringList()> windows) {
    windows_ = std::move(windows);
    if (windows_ && hangs_) ReportContext::setWindows(windows_());
}

void Diagnostics::watch(bool on) {
    if (!on) {
        hangs_.reset();
        CrashReporter::uninstall();
        ReportContext::captureMessages(false);
        return;
    }
    const QString folder = diagnosticsFolder();
    ReportContext::setProgram(QCoreApplication::applicationVersion(), ReportContext::buildDescription());
    if (windows_) ReportContext::setWindows(windows_());
    ReportContext::captureMessages(true);
    CrashReporter::install(folder);
    hangs_ = std::make_unique<HangWatchdog>(HangWatchdog::Options{
        .folder = folder,
        .refresh = [this] { if (windows_) ReportContext::setWindows(windows_()); },
        .written = [this] { prune(); }});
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
