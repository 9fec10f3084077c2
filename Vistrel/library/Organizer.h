#pragma once

#include "Vistrel/library/OrganizeJob.h"
#include "VistrelCore/organize/OrganizeInfo.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class ExportQueue;
class LanguageModel;
class PowerSource;
class TakeActivity;
class TextRecognizer;

// The background organiser: works through the library's shots and recordings that have no
// current record, one at a time on a thread of its own at the lowest priority, naming, tagging
// and summing each up (OrganizeJob). It holds back while a take is under way or an export runs,
// and while the computer runs on battery or saves power unless the user allows it. The library's
// search hands it the items to read and indexes what it stores. Progress lives in memory only.
// Main thread only.
class Organizer : public QObject {
    Q_OBJECT
public:
    enum class Phase {
        idle,
        running,
        paused,          // the user paused it
        waitingForPower, // on battery or saving power
        off,             // turned off in the settings
        waitingForTake,  // a take or an export is under way: it must not take their processor
    };
    using RecognizerSource = std::function<std::shared_ptr<TextRecognizer>()>;
    // Gives a shot open in its editor a title from outside; answers whether a window had it.
    using OpenShotRetitler = std::function<bool(const QString& packagePath, const QString& title)>;
    // The names the library's other items of a kind carry (all but the one at `packagePath`).
    using NamesInUse = std::function<QStringList(OrganizeJob::Kind kind, const QString& packagePath)>;

    static constexpr int kRestMilliseconds = 150;
    static constexpr int kPowerPollMilliseconds = 60000;

    explicit Organizer(QObject* parent = nullptr);
    // Waits for the job in progress.
    ~Organizer() override;

    // What the jobs that start from now on use; none of them is required.
    void setRecognizer(RecognizerSource recognizer) { recognizer_ = std::move(recognizer); }
    void setLanguageModel(std::shared_ptr<LanguageModel> model) { model_ = std::move(model); }
    void setPowerSource(std::shared_ptr<PowerSource> power) { power_ = std::move(power); }
    void setTakeActivity(TakeActivity* activity);
    void setExports(ExportQueue* exports);
    void setOpenShotRetitler(OpenShotRetitler retitler) { retitleOpenShot_ = std::move(retitler); }
    // A smart name is made unique among these, with a number where another item has it.
    void setNamesInUse(NamesInUse names) { namesInUse_ = std::move(names); }
    // The pause between jobs (kRestMilliseconds); measurements of the index alone take none.
    void setRestMilliseconds(int milliseconds) { restMilliseconds_ = milliseconds; }

    // A scan of the library: every record it read and the items that need work. While a batch
    // runs the items not queued yet join its end; otherwise they make a new batch, newest first.
    void setLibrary(std::vector<OrganizeJob> jobs, QHash<QString, OrganizeInfo> infos);

    Phase phase() const { return phase_; }
    int done() const { return done_; }
    int total() const { return total_; }
    bool userPaused() const { return userPaused_; }
    // Jobs waiting or in progress.
    int pending() const { return int(queue_.size()) + (current_ ? 1 : 0); }
    // There is counted work not yet done.
    bool isWorking() const;

    void pause();
    void resume();
    // Organises on battery from now on (the setting stays on) and goes on at once.
    void runNow();
    // Forgets what every record was made from, so every item is organised afresh; the library
    // is asked to scan again once they are written.
    void reorganizeAll();
    // Starts the worker, or sets the phase that says why none runs.
    void ensureWorker();

    // By package folder.
    std::optional<OrganizeInfo> info(const QString& packagePath) const;
    // The record's suggested tags the item does not carry and the user did not dismiss; none
    // while tags are not suggested.
    QStringList suggestedTags(const QString& packagePath, const QStringList& ownTags) const;
    // None while summaries are not written.
    std::optional<QString> summary(const QString& packagePath) const;
    int organisedCount() const { return int(infos_.size()); }
    // The name to offer the item now called `title`: the suggestion, unless the item has it or
    // had it once (given by the organiser or taken from its offer): a name the user left is not
    // offered back.
    static std::optional<QString> offeredName(const std::optional<OrganizeInfo>& record, const QString& title);
    // Notes that the item took the suggested name, so it is not offered again once left.
    void nameTaken(const QString& packagePath);
    // Keeps the tag out of the item's suggestions for good, also against a job writing meanwhile.
    void dismissTag(const QString& tag, const QString& packagePath);
    // Has the language model sum the item up again when the built-in rules wrote its summary and
    // a model is set; it runs between the organiser's jobs and ends in recordChanged. Nothing
    // happens while summaries are off, for an item without a record or one already being asked.
    void improveSummary(const QString& packagePath, OrganizeJob::Kind kind);

    // The key of an item's records and documents: its folder, absolute and clean.
    static QString itemKey(const QString& packagePath);

signals:
    // phase, done, total or userPaused changed.
    void stateChanged();
    // A job stored this record (and the records of the library changed).
    void organized(const OrganizeJob& job, const OrganizeInfo& info);
    // A job ended, whatever its outcome.
    void jobEnded(const OrganizeJob& job);
    // A record changed by the user's hand (a dismissed tag).
    void recordChanged(const QString& packagePath, const OrganizeInfo& info);
    // The item took its smart name: the lists should show it.
    void smartNamed(const OrganizeJob& job);
    // Every record was reset: the library should be scanned again from scratch.
    void rescanWanted();

private:
    void setPhase(Phase phase);
    void setCounts(int done, int total);
    void step();
    void endLoop();
    bool mustYield() const;
    bool savesPower() const;
    void startJob(OrganizeJob job);
    void finishJob(const OrganizeJob& job, OrganizeJob::Outcome outcome);
    bool applySmartName(const OrganizeJob& job, const QString& suggested);
    bool rename(const OrganizeJob& job, const QString& title);
    void keep(const QString& packagePath, const OrganizeInfo& info);

    RecognizerSource recognizer_;
    std::shared_ptr<LanguageModel> model_;
    std::shared_ptr<PowerSource> power_;
    QPointer<TakeActivity> activity_;
    QPointer<ExportQueue> exports_;
    OpenShotRetitler retitleOpenShot_;
    NamesInUse namesInUse_;
    // The smart names given in this process, by item key, with the package they were given to.
    struct GivenName {
        QString packagePath;
        QString name;
    };
    QHash<QString, GivenName> givenRecordingNames_;
    QHash<QString, GivenName> givenShotNames_;

    Phase phase_ = Phase::idle;
    int done_ = 0;
    int total_ = 0;
    bool userPaused_ = false;
    int restMilliseconds_ = kRestMilliseconds;
    bool looping_ = false; // the worker loop runs (maybe resting or waiting for power)
    std::deque<OrganizeJob> queue_;
    std::optional<OrganizeJob> current_;
    QHash<QString, OrganizeInfo> infos_;
    QSet<QString> rewriting_; // items whose summary the model is asked for, by key
    QTimer wait_; // the rest between jobs and the power poll
    // Made on first need by a job and kept while the queue lasts; touched only by the worker.
    std::shared_ptr<std::shared_ptr<TextRecognizer>> reader_ =
        std::make_shared<std::shared_ptr<TextRecognizer>>();
    QThreadPool pool_;
};

} // namespace vistrel
