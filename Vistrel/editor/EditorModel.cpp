// The editor model's life: opening a package, loading it, the registry of open models, closing,
// and the small queries about the open project.

#include "Vistrel/editor/EditorModel.h"

#include "Vistrel/editor/EditorPreview.h"
#include "Vistrel/editor/FolderBookmark.h"
#include "Vistrel/editor/FolderWatch.h"
#include "Vistrel/editor/NarrationLevels.h"
#include "Vistrel/editor/TimelineLog.h"

#include "Render/platform/Transcriber.h"

#include "VistrelCore/support/DecodingError.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/JsonCoding.h"
#include "VistrelCore/support/PackageFileResolver.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPointer>

namespace vistrel {
namespace {

QHash<QString, QPointer<EditorModel>>& registry() {
    static QHash<QString, QPointer<EditorModel>> models;
    return models;
}

void pruneRegistry() {
    registry().removeIf([](const auto& entry) { return entry.value().isNull(); });
}

EditorModel::Environment withDefaults(EditorModel::Environment environment) {
    if (!environment.clock) environment.clock = EditorClock::system();
    if (!environment.preview) environment.preview = EditorPreview::none();
    if (!environment.narrationLevels) environment.narrationLevels = NarrationLevels::memoized();
    if (!environment.transcriber) environment.transcriber = Transcriber::system();
    return environment;
}

QString folderTitle(const QString& folder) {
    return QFileInfo(folder).completeBaseName();
}

DerivedCache::Timing derivedTiming(const std::shared_ptr<EditorClock>& clock) {
    return {[clock] { return clock->now(); },
            [](const QString& key, double milliseconds, std::int64_t revision) {
                qCDebug(timelineLog, "derived %s took %.1f ms at revision %lld", qUtf8Printable(key),
                        milliseconds, static_cast<long long>(revision));
            }};
}

} // namespace

std::optional<QUuid>& EditorModel::boundUndoTag() {
    static std::optional<QUuid> tag; // the main thread's; edits run there only
    return tag;
}

EditorModel::UndoTagScope::UndoTagScope(std::optional<QUuid> tag) : previous_(boundUndoTag()) {
    boundUndoTag() = std::move(tag);
}

EditorModel::UndoTagScope::~UndoTagScope() {
    boundUndoTag() = previous_;
}

QString EditorModel::canonicalFolder(const QString& url) {
    const QFileInfo info(url);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

EditorModel::EditorModel(const QString& url, Environment environment, QObject* parent)
    : QObject(parent), environment_(withDefaults(std::move(environment))), package_(canonicalFolder(url)),
      project_(folderTitle(package_.url)), derivedCache_(derivedTiming(environment_.clock)) {
    bookmark_ = std::make_unique<FolderBookmark>(package_.url);
    if (!bookmark_->isValid()) bookmark_.reset();
    registry().insert(package_.url, this);
    observePreview();
    loadProject();
    startWatching();
}

EditorModel::~EditorModel() {
    close();
    pruneRegistry();
}

void EditorModel::loadProject() {
    try {
        const QByteArray bytes = FileOperations::readFile(package_.projectFile());
        const JsonCoding::DecodeResult decoded = JsonCoding::decode(bytes);
        if (!decoded.value) throw DecodingError(QStringLiteral("The data isn't in the correct format."));
        project_ = Project::fromJson(*decoded.value);
        diskData_ = bytes;
        loadError_.reset();
    } catch (const std::exception& error) {
        project_ = Project(folderTitle(package_.url));
        diskData_.reset();
        loadError_ = loadErrorMessage(error);
    }
    setLoadedLog(project_);
    isDirty_ = false;
    externalConflict_ = false;
    undoStack_.clear();
    redoStack_.clear();
    ++revision_;
    if (!loadError_) schedulePreviewRebuild(true, true);
    markChanged();
    // A new recording asks for its narration to be levelled once.
    if (!loadError_ && !editingBlocked() && project_.media.enhancePending.value_or(false) &&
        project_.media.microphone && resolvePackageFile(package_.url, *project_.media.microphone))
        enhanceVoice(true);
}

void EditorModel::setLoadedLog(const Project& project) {
    try {
        log_ = package_.readInputLog(project);
        logLoaded_ = true;
    } catch (const std::exception&) {
        log_ = InputLog::empty;
        logLoaded_ = false;
    }
}

QString EditorModel::loadErrorMessage(const std::exception& error) {
    if (const auto* file = dynamic_cast<const FileSystemError*>(&error);
        file && file->kind() == FileSystemError::Kind::noSuchFile)
        return tr("project.json is missing from this project folder.");
    if (dynamic_cast<const DecodingError*>(&error)) return tr("project.json is damaged and can't be read.");
    if (const auto* described = dynamic_cast<const UserFacingError*>(&error)) return described->description();
    return QString::fromUtf8(error.what());
}

void EditorModel::close() {
    if (closed_) return;
    environment_.preview->pause();
    environment_.preview->setObserver({});
    save(true); // before closing: a closed model refuses to save
    closed_ = true;
    if (jobStop_) jobStop_->request_stop();
    jobStop_.reset();
    jobToken_.reset();
    busy_.reset();
    for (const EditorClock::TaskHandle& task : {rebuild_.task, saveTask_, watchCheck_})
        if (task) task->cancel();
    if (clearanceStop_) clearanceStop_->request_stop();
    delete watcher_;
    watcher_ = nullptr;
    registry().removeIf(
        [this](const auto& entry) { return entry.value().isNull() || entry.value().data() == this; });
    markChanged();
}

EditorModel* EditorModel::openModel(const QString& url) {
    pruneRegistry();
    const QPointer<EditorModel> model = registry().value(canonicalFolder(url));
    return model.data();
}

QHash<QString, EditorModel*> EditorModel::openModels() {
    QHash<QString, EditorModel*> models;
    for (auto it = registry().cbegin(); it != registry().cend(); ++it)
        if (!it.value().isNull()) models.insert(it.key(), it.value().data());
    return models;
}

void EditorModel::saveAllOpenModels() {
    for (EditorModel* model : openModels())
        model->save(true);
}

void EditorModel::moveRegistryEntry(const QString& from, const QString& to) {
    if (registry().value(from).data() == this) registry().remove(from);
    registry().insert(to, this);
}

QString EditorModel::displayName() const {
    const QString title = project_.meta.title.trimmed();
    return title.isEmpty() ? project_.name : title;
}

QString EditorModel::narrationURL() const {
    const MediaFiles& media = project_.media;
    QString name = media.screen;
    if (project_.audio.useEnhancedMic && media.microphoneEnhanced)
        name = *media.microphoneEnhanced;
    else if (media.microphone)
        name = *media.microphone;
    // Names come from the document: only a file of the package (or an existing absolute file).
    return resolvePackageFile(package_.url, name).value_or(QString());
}

QString EditorModel::screenRecordingURL() const {
    return resolvePackageFile(package_.url, project_.media.screen).value_or(QString());
}

std::pair<int, int> EditorModel::taggedUndoCounts(const std::optional<QUuid>& tag) const {
    int run = 0;
    for (auto it = undoStack_.rbegin(); it != undoStack_.rend() && it->tag == tag; ++it)
        ++run;
    const auto total = std::count_if(undoStack_.begin(), undoStack_.end(),
                                     [&tag](const UndoEntry& entry) { return entry.tag == tag; });
    return {run, static_cast<int>(total)};
}

std::optional<QString> EditorModel::editingBlockedReason() const {
    if (loadError_) return tr("This project couldn't be opened, so it can't be edited.");
    if (project_.version > Project::currentFormatVersion)
        return tr("This project was made by a newer version of Vistrel. You can look at it here, but update "
                  "Vistrel to edit it.");
    if (packageGone_) return tr("This project was moved to the Trash or deleted, so changes can't be saved.");
    return std::nullopt;
}

// ---- Published fields --------------------------------------------------------------------------

void EditorModel::setPlayhead(double outputSeconds) {
    if (playhead_ == outputSeconds) return;
    playhead_ = outputSeconds;
    markChanged();
}

void EditorModel::setSelection(const std::optional<Selection>& selection) {
    const std::optional<Selection> previous = selection_;
    selection_ = selection;
    if (previous != selection_) stageFocus_ = false;
    markChanged();
}

void EditorModel::setStageFocus(bool focus) {
    stageFocus_ = focus;
    markChanged();
}

void EditorModel::setRangeSelection(const std::optional<TimeRange>& range) {
    rangeSelection_ = range;
    markChanged();
}

void EditorModel::setPauseProposal(const std::optional<PauseProposal>& proposal) {
    if (proposal != pauseProposal_) ++pauseProposalToken_;
    pauseProposal_ = proposal;
    markChanged();
}

void EditorModel::setCropEditing(bool editing) {
    if (cropEditing_ == editing) return;
    cropEditing_ = editing;
    schedulePreviewRebuild(false, false);
    markChanged();
}

void EditorModel::setHasAssistantProposal(bool pending) {
    hasAssistantProposal_ = pending;
    markChanged();
}

void EditorModel::setMessage(const std::optional<QString>& message) {
    message_ = message;
    markChanged();
}

// ---- Derived values in common use ----------------------------------------------------------------

TimeMap EditorModel::timeMap() {
    return derived<TimeMap>(QStringLiteral("timeMap"), [this] { return project_.timeMap(); });
}

std::vector<TimeRange> EditorModel::clips() {
    return derived<std::vector<TimeRange>>(QStringLiteral("clips"), [this] {
        const TimeMap map = timeMap();
        return map.clips(project_.timeline.splits);
    });
}

double EditorModel::sourceTime(double outputTime) {
    return timeMap().sourceTime(outputTime);
}

} // namespace vistrel
