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

    bool canCheckForUpdates() const { return m_canCheck; }
    bool automaticallyChecks() const { return m_automaticallyChecks; }
    bool automaticallyDownloads() const { return m_automaticallyDownloads; }
    void setAutomaticallyChecks(bool on);
    void setAutomaticallyDownloads(bool on);

    // When the source last looked for a new version; absent when it never did.
    std::optional<QDateTime> lastUpdateCheckDate() const;

    // Starts a check when the source can check; otherwise does nothing.
    void checkNow();

    // Re-reads whether the source can check now.
    void refresh();

    // A "Check for Updates…" action owned by `parent`, enabled exactly while a check is possible.
    QAction* makeCheckForUpdatesAction(QObject* parent);

    RelaunchGate& relaunchGate() { return m_gate; }

signals:
    void canCheckForUpdatesChanged(bool canCheck);

private:
    std::unique_ptr<UpdateSource> m_source;
    RelaunchGate m_gate;
    bool m_canCheck = false;
    bool m_automaticallyChecks = false;
    bool m_automaticallyDownloads = false;
};

} // namespace vistrel
