#pragma once

// Keeps crash and performance reports on this computer when the user opts in. Nothing is sent
// anywhere: each report becomes one JSON file in the diagnostics folder, and the folder is pruned
// to the newest files of the last 30 days. While the opt-in is on, the process watches itself
// (when made with `Reporting::thisProcess`): a fatal signal writes a crash report
// (`CrashReporter`), a main thread that stops answering a hang report (`HangWatchdog`), and every
// take delivers its performance figures (kind "metrics").

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace vistrel {

class HangWatchdog;
class SettingsSuite;

class Diagnostics {
public:
    // The standard-settings key of the opt-in ("true" when on; absent means off).
    static const QString optInKey;
    static constexpr int keptFiles = 50;
    static constexpr qint64 keptSeconds = 30 * 24 * 60 * 60;

    // Whether the opt-in also watches this process for crashes and hangs, or only accepts
    // deliveries (tests of the files).
    enum class Reporting { filesOnly, thisProcess };

    // `folder` is where the files go; `settings` holds the opt-in.
    Diagnostics(QString folder, std::shared_ptr<SettingsSuite> settings, Reporting reporting = Reporting::filesOnly);
    ~Diagnostics();

    // The process-wide instance, on the user's data folder and the standard settings, watching
    // this process.
    static Diagnostics& shared();
    // "<user data folder>/Vistrel/Diagnostics"; it ignores the support-folder override.
    static QString defaultFolder();

    // Accepts deliveries and watches the process while on; repeated calls with the same value
    // change nothing. Main thread.
    void setEnabled(bool enabled);
    bool isSubscribed() const { return subscribed_; }

    // The stored opt-in.
    bool optIn() const;
    // Stores the opt-in and applies it at once (the settings toggle).
    void setOptIn(bool enabled);
    // At launch: applies the stored opt-in and prunes, whether the opt-in is on or not.
    void launch();

    // The folder, created with its parents first; a failure to create it is ignored.
    QString diagnosticsFolder() const;

    // What the reports list as the open windows; asked on the main thread every few seconds
    // while the process is watched.
    void setWindowList(std::function<QStringList()> windows);

    // A delivery: one file per payload named "<kind>-<unix seconds>-<8 id chars>.json", then a
    // prune. Dropped while not subscribed. Failed writes are skipped silently.
    void deliver(const QList<QByteArray>& payloads, const QString& kind);
    void write(const QList<QByteArray>& payloads, const QString& kind);

    // Keeps at most the 50 newest ".json" files and none older than 30 days before `now`.
    // Other files are never touched; a file whose date cannot be read counts as the oldest.
    void prune(const QDateTime& now = QDateTime::currentDateTimeUtc()) const;

private:
    void watch(bool on);

    QString folder_;
    std::shared_ptr<SettingsSuite> settings_;
    Reporting reporting_;
    std::atomic<bool> subscribed_{false};
    std::function<QStringList()> windows_;
    std::unique_ptr<HangWatchdog> hangs_;
};

} // namespace vistrel
