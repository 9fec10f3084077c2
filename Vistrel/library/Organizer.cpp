#include "Vistrel/library/Organizer.h"

#include "Render/platform/TextRecognizer.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/platform/LanguageModel.h"
#include "Vistrel/platform/PowerSource.h"
#include "Vistrel/services/OrganizerSettings.h"
#include "Vistrel/services/TakeActivity.h"
#include "Vistrel/support/BackgroundPriority.h"
#include "VistrelCore/organize/OrganizeNames.h"
#include "VistrelCore/organize/OrganizeStore.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/search/SearchDocument.h"
#include "VistrelCore/shots/ShotStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaObject>

#include <algorithm>
#include <exception>

Q_LOGGING_CATEGORY(organizeLog, "vistrel.organize")

namespace vistrel {
namespace {

// The organiser's thread (its pool's one) yields to everything else: a take, playback, the
// user's own work.
void lowerOrganizerThread() {
    thread_local bool lowered = false;
    if (lowered) return;
    lowered = true;
    lowerThisThread(19);
}

} // namespace

Organizer::Organizer(QObject* parent) : QObject(parent) {
    pool_.setMaxThreadCount(1);
    pool_.setThreadPriority(QThread::LowestPriority);
    wait_.setSingleShot(true);
    connect(&wait_, &QTimer::timeout, this, &Organizer::step);
}

Organizer::~Organizer() {
    wait_.stop();
    pool_.waitForDone();
}

QString Organizer::itemKey(const QString& packagePath) {
    return SearchDocument::idFor(packagePath);
}

void Organizer::setTakeActivity(TakeActivity* activity) {
    if (activity_) disconnect(activity_, nullptr, this, nullptr);
    activity_ = activity;
    if (activity) connect(activity, &TakeActivity::takeRunningChanged, this, &Organizer::ensureWorker);
}

void Organizer::setExports(ExportQueue* exports) {
    if (exports_) disconnect(exports_, nullptr, this, nullptr);
    exports_ = exports;
    if (exports)
        connect(exports, &ExportQueue::jobsChanged, this, [this] {
            if (phase_ == Phase::waitingForTake && !mustYield()) ensureWorker();
        });
}

void Organizer::setPhase(Phase phase) {
    if (phase_ == phase) return;
    phase_ = phase;
    emit stateChanged();
}

void Organizer::setCounts(int done, int total) {
    if (done_ == done && total_ == total) return;
    done_ = done;
    total_ = total;
    emit stateChanged();
}

void Organizer::setLibrary(std::vector<OrganizeJob> jobs, QHash<QString, OrganizeInfo> infos) {
    infos_.clear();
    for (auto it = infos.cbegin(); it != infos.cend(); ++it)
        infos_.insert(itemKey(it.key()), it.value());
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const OrganizeJob& a, const OrganizeJob& b) { return a.date > b.date; });
    if (looping_) {
        for (OrganizeJob& job : jobs)
            if (std::find(queue_.cbegin(), queue_.cend(), job) == queue_.cend() && job != current_)
                queue_.push_back(std::move(job));
    } else {
        queue_.assign(std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
        done_ = 0;
    }
    setCounts(done_, done_ + pending());
    ensureWorker();
}

bool Organizer::isWorking() const {
    return total_ > 0 && done_ < total_ && phase_ != Phase::idle && phase_ != Phase::off;
}

void Organizer::ensureWorker() {
    if (!OrganizerSettings::enabled()) {
        setPhase(Phase::off);
        wait_.stop();
        if (!current_) looping_ = false;
        return;
    }
    if (queue_.empty()) {
        if (looping_) return;
        setPhase(Phase::idle);
        setCounts(0, 0);
        return;
    }
    if (userPaused_) {
        setPhase(Phase::paused);
        return;
    }
    if (looping_) {
        // A loop that stopped to wait for a take or an export goes on once they end.
        if (phase_ == Phase::waitingForTake && !current_ && !mustYield()) step();
        return;
    }
    looping_ = true;
    step();
}

bool Organizer::mustYield() const {
    if (activity_ && activity_->isTakeRunning()) return true;
    return exports_ && !exports_->running().empty();
}

bool Organizer::savesPower() const {
    if (!power_ || OrganizerSettings::onBattery()) return false;
    const PowerSource::State state = power_->state();
    return state == PowerSource::State::battery || state == PowerSource::State::powerSaver;
}

// One turn of the worker loop; it ends, waits or starts a job.
void Organizer::step() {
    if (current_) return;
    if (!OrganizerSettings::enabled()) {
        setPhase(Phase::off);
        return endLoop();
    }
    if (userPaused_) {
        setPhase(Phase::paused);
        return endLoop();
    }
    if (mustYield()) {
        // The take's and export's own signals bring the loop back.
        setPhase(Phase::waitingForTake);
        return;
    }
    if (savesPower()) {
        setPhase(Phase::waitingForPower);
        wait_.start(kPowerPollMilliseconds);
        return;
    }
    if (queue_.empty()) return endLoop();
    setPhase(Phase::running);
    OrganizeJob job = std::move(queue_.front());
    queue_.pop_front();
    startJob(std::move(job));
}

void Organizer::endLoop() {
    wait_.stop();
    looping_ = false;
    if (queue_.empty()) {
        *reader_ = nullptr; // the recognizer's memory goes until the next batch
        if (phase_ == Phase::running) {
            setPhase(Phase::idle);
            setCounts(0, 0);
        }
    }
}

void Organizer::startJob(OrganizeJob job) {
    current_ = job;
    OrganizeJob::Context context;
    if (recognizer_)
        context.recognizer = [source = recognizer_, reader = reader_]() -> TextRecognizer* {
            if (!*reader) *reader = source();
            return reader->get();
        };
    context.smartNames = OrganizerSettings::smartNames();
    context.autoTags = OrganizerSettings::autoTags();
    context.summaries = OrganizerSettings::summaries();
    QPointer<Organizer> self(this);
    pool_.start([self, job = std::move(job), context = std::move(context), model = model_]() mutable {
        lowerOrganizerThread();
        context.model = model.get();
        OrganizeJob::Outcome outcome = job.run(context);
        QMetaObject::invokeMethod(
            qApp,
            [self, job = std::move(job), outcome = std::move(outcome)]() mutable {
                if (self) self->finishJob(job, std::move(outcome));
            },
            Qt::QueuedConnection);
    });
}

void Organizer::finishJob(const OrganizeJob& job, OrganizeJob::Outcome outcome) {
    current_.reset();
    if (outcome.failure)
        qCDebug(organizeLog, "Couldn't save organize.json: %s", qUtf8Printable(*outcome.failure));
    if (outcome.stored) {
        OrganizeInfo stored = *outcome.stored;
        if (outcome.smartName && applySmartName(job, *outcome.smartName)) {
            stored.renamed = true;
            try {
                stored =
                    OrganizeStore::update(job.packagePath, [](OrganizeInfo& info) { info.renamed = true; });
            } catch (const std::exception&) {
                // The record in memory says so; the next analysis writes it again.
            }
        }
        keep(job.packagePath, stored);
        emit organized(job, stored);
        if (stored.renamed && outcome.smartName) emit smartNamed(job);
    }
    emit jobEnded(job);
    setCounts(done_ + 1, std::max(total_, done_ + 1));
    if (!looping_) return;
    if (!OrganizerSettings::enabled() || userPaused_) return step();
    wait_.start(restMilliseconds_);
}

// Only over a name the system gave: a name the user chose since the analysis stays. The name is
// made unique among the library's items of its kind.
bool Organizer::applySmartName(const OrganizeJob& job, const QString& suggested) {
    const QString& path = job.packagePath;
    QStringList taken = namesInUse_ ? namesInUse_(job.kind, path) : QStringList();
    // The library's listing may not show the names given since it was made: those count too.
    // A name given to an item since moved to the Trash or deleted holds no number any more.
    QHash<QString, GivenName>& given = job.kind == OrganizeJob::Kind::recording ? givenRecordingNames_ : givenShotNames_;
    given.removeIf([](const auto& entry) { return !QFileInfo::exists(entry.value().packagePath); });
    for (auto name = given.cbegin(); name != given.cend(); ++name)
        if (name.key() != itemKey(path)) taken << name.value().name;
    const QString title = OrganizeNames::uniqueName(suggested, taken);
    if (!rename(job, title)) return false;
    given.insert(itemKey(path), GivenName{path, title});
    return true;
}

bool Organizer::rename(const OrganizeJob& job, const QString& title) {
    const QString& path = job.packagePath;
    if (job.kind == OrganizeJob::Kind::recording) {
        if (EditorModel* editor = EditorModel::openModel(path)) {
            if (editor->document().editingBlocked()) return false;
            if (!OrganizeNames::isDefaultName(editor->document().project().name)) return false;
            editor->document().edit(tr("Smart name"), [&title](Project& project) { project.rename(title); });
            editor->sync().save();
            return !editor->sync().saveError();
        }
        try {
            const ProjectPackage package(path);
            Project project = package.load();
            if (!OrganizeNames::isDefaultName(project.name)) return false;
            project.rename(title);
            package.save(project);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    if (retitleOpenShot_ && retitleOpenShot_(path, title)) return true;
    try {
        ShotStore::modify(ShotPackage(path), [&title](Shot& shot) {
            if (OrganizeNames::isDefaultShotName(shot.title)) shot.title = title;
        });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void Organizer::keep(const QString& packagePath, const OrganizeInfo& info) {
    infos_.insert(itemKey(packagePath), info);
}

void Organizer::pause() {
    userPaused_ = true;
    if (phase_ == Phase::running || phase_ == Phase::waitingForPower || phase_ == Phase::waitingForTake)
        setPhase(Phase::paused);
    wait_.stop();
    if (!current_ && looping_) looping_ = false;
    emit stateChanged();
}

void Organizer::resume() {
    userPaused_ = false;
    emit stateChanged();
    ensureWorker();
}

void Organizer::runNow() {
    OrganizerSettings::set(OrganizerSettings::onBatteryKey, true);
    if (phase_ == Phase::waitingForPower && looping_ && !current_) {
        wait_.stop();
        step();
        return;
    }
    ensureWorker();
}

void Organizer::reorganizeAll() {
    const QStringList folders = infos_.keys();
    QPointer<Organizer> self(this);
    pool_.start([self, folders] {
        for (const QString& folder : folders) {
            try {
                OrganizeStore::update(folder, [](OrganizeInfo& info) {
                    info.stamp.clear();
                    info.contentHash.clear();
                });
            } catch (const std::exception&) {
                // That item keeps its record; the others go on.
            }
        }
        QMetaObject::invokeMethod(
            qApp,
            [self] {
                if (self) emit self->rescanWanted();
            },
            Qt::QueuedConnection);
    });
}

std::optional<OrganizeInfo> Organizer::info(const QString& packagePath) const {
    const auto found = infos_.constFind(itemKey(packagePath));
    if (found == infos_.cend()) return std::nullopt;
    return *found;
}

QStringList Organizer::suggestedTags(const QString& packagePath, const QStringList& ownTags) const {
    if (!OrganizerSettings::autoTags()) return {};
    const std::optional<OrganizeInfo> record = info(packagePath);
    return record ? record->visibleAutoTags(ownTags) : QStringList();
}

std::optional<QString> Organizer::summary(const QString& packagePath) const {
    if (!OrganizerSettings::summaries()) return std::nullopt;
    const std::optional<OrganizeInfo> record = info(packagePath);
    return record ? record->summary : std::nullopt;
}

std::optional<QString> Organizer::offeredName(const std::optional<OrganizeInfo>& record, const QString& title) {
    // Case counts: a name that differs only in case is still offered.
    if (!record || !record->suggestedTitle || record->renamed || *record->suggestedTitle == title) return std::nullopt;
    return record->suggestedTitle;
}

void Organizer::nameTaken(const QString& packagePath) {
    OrganizeInfo stored;
    try {
        stored = OrganizeStore::update(packagePath, [](OrganizeInfo& info) { info.renamed = true; });
    } catch (const std::exception&) {
        return; // the offer stays, which is all that is lost
    }
    keep(packagePath, stored);
    emit recordChanged(packagePath, stored);
}

void Organizer::dismissTag(const QString& tag, const QString& packagePath) {
    OrganizeInfo stored;
    try {
        stored = OrganizeStore::update(packagePath, [&tag](OrganizeInfo& info) {
            if (!info.dismissedTags.contains(tag)) info.dismissedTags.append(tag);
        });
    } catch (const std::exception&) {
        return; // nothing changed, and there is nothing to say
    }
    keep(packagePath, stored);
    emit recordChanged(packagePath, stored);
}

void Organizer::improveSummary(const QString& packagePath, OrganizeJob::Kind kind) {
    if (!model_ || !OrganizerSettings::summaries()) return;
    const QString key = itemKey(packagePath);
    const std::optional<OrganizeInfo> record = info(key);
    if (!record || record->summaryEngine == QLatin1String("model") || rewriting_.contains(key)) return;
    rewriting_.insert(key);
    QPointer<Organizer> self(this);
    // The organiser's own thread: the rewrite waits for the job in progress, never beside it.
    pool_.start([self, key, kind, model = model_] {
        lowerOrganizerThread();
        std::optional<OrganizeInfo> stored;
        if (model->available()) stored = OrganizeJob{kind, key, {}}.rewriteSummary(*model);
        QMetaObject::invokeMethod(
            qApp,
            [self, key, stored = std::move(stored)] {
                if (!self) return;
                self->rewriting_.remove(key);
                if (!stored) return;
                self->keep(key, *stored);
                emit self->recordChanged(key, *stored);
            },
            Qt::QueuedConnection);
    });
}

} // namespace vistrel
