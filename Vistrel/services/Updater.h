#pragma once

// The application's one updater: what the "Check for Updates…" command and the settings bind to,
// over whichever update source the build uses, plus the gate that holds a relaunch during a take.

#include "Vistrel/services/RelaunchGate.h"

#include <QDateTime>
#include <QObject>

#include <memory>
#include <optional>

class QAction;

namespace vistrel {

class TakeActivity;
class UpdateSource;

class Updater : public QObject {
    Q_OBJECT
public:
    Updater(std::unique_ptr<UpdateSource> source, TakeActivity* activity, QObject* parent = nullptr);
    ~Updater() override;

    // Whether the system's package manager brings new versions: nothing here checks or installs.
    bool comesFromPackageManager() const;
    bool canCheckForUpdates() const { return canCheck_; }
    bool automaticallyChecks() const { return automaticallyChecks_; }
    bool automaticallyDownloads() const { return automaticallyDownloads_; }
    void setAutomaticallyChecks(bool on);
    void setAutomaticallyDownloads(bool on);

    // When the source last looked for a new version; absent when it never did.
    std::optional<QDateTime> lastUpdateCheckDate() const;

    // Starts a check when the source can check; otherwise does nothing.
    void checkNow();

    // Re-reads whether the source can check now.
    void refresh();

    // A "Check for Updates…" action owned by `parent`, enabled exactly while a check is possible
    // and hidden when the package manager brings the updates.
    QAction* makeCheckForUpdatesAction(QObject* parent);

    RelaunchGate& relaunchGate() { return gate_; }

signals:
    void canCheckForUpdatesChanged(bool canCheck);

private:
    std::unique_ptr<UpdateSource> source_;
    RelaunchGate gate_;
    bool canCheck_ = false;
    bool automaticallyChecks_ = false;
    bool automaticallyDownloads_ = false;
};

} // namespace vistrel
