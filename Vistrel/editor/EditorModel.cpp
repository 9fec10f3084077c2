#include "Vistrel/editor/EditorModel.h"

#include "Vistrel/editor/jobs/VoiceEnhancementJob.h"

#include "VistrelCore/support/PackageFileResolver.h"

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

} // namespace

EditorModel::EditorModel(const QString& url, Environment environment, QObject* parent)
    : QObject(parent), environment_(EditorEnvironment::withDefaults(std::move(environment))),
      document_(PackageSync::canonicalFolder(url), environment_.clock),
      playback_(document_, session_, environment_.clock, environment_.preview),
      sync_(document_, session_, environment_.clock, environment_.folderWatcher),
      jobs_(*this, document_, session_, environment_.threadPool()),
      clearance_(*this, environment_.threadPool()) {
    registry().insert(document_.package().url, this);
    wireParts();
    loadProject();
    sync_.startWatching();
}

EditorModel::~EditorModel() {
    close();
    pruneRegistry();
}

// The parts' effects on each other, connected before any view so they run first.
void EditorModel::wireParts() {
    connect(&document_, &EditorDocument::editedHere, this, [this](EditorDocument::PreviewRebuild rebuild) {
        playback_.schedulePreviewRebuild(rebuild == EditorDocument::PreviewRebuild::timing, false);
        sync_.scheduleAutosave();
    });
    connect(&document_, &EditorDocument::reloaded, this,
            [this] { playback_.schedulePreviewRebuild(true, false); });
    connect(&document_, &EditorDocument::refused, this,
            [this](const QString& reason) { session_.setMessage(reason); });
    connect(&session_, &EditorSession::cropEditingChanged, this,
            [this] { playback_.schedulePreviewRebuild(false, false); });
    connect(&session_, &EditorSession::assistantProposalChanged, this,
            [this] { playback_.schedulePreviewRebuild(false, false); });
    connect(&sync_, &PackageSync::moved, this, &EditorModel::moveRegistryEntry);
    connect(&sync_, &PackageSync::lost, this, [this] { playback_.haltPlayer(); });
}

void EditorModel::loadProject() {
    sync_.loaded(document_.load());
    if (document_.loadError()) return;
    playback_.schedulePreviewRebuild(true, true);
    // A new recording asks for its narration to be levelled once.
    const Project& project = document_.project();
    if (!document_.editingBlocked() && project.media.enhancePending.value_or(false) &&
        project.media.microphone && resolvePackageFile(document_.package().url, *project.media.microphone))
        VoiceEnhancementJob::start(*this, VoiceEnhancementJob::Run::automatic);
}

void EditorModel::restoreBackup() {
    if (!sync_.restoreBackup()) return;
    loadProject();
    session_.setMessage(tr("Restored the previous version of this project."));
}

void EditorModel::close() {
    if (document_.isClosed()) return;
    playback_.close();
    sync_.save(true); // before closing: a closed document refuses to save
    document_.close();
    jobs_.close();
    sync_.close();
    clearance_.close();
    registry().removeIf(
        [this](const auto& entry) { return entry.value().isNull() || entry.value().data() == this; });
}

EditorModel* EditorModel::openModel(const QString& url) {
    pruneRegistry();
    const QPointer<EditorModel> model = registry().value(PackageSync::canonicalFolder(url));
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
        model->sync().save(true);
}

void EditorModel::moveRegistryEntry(const QString& from, const QString& to) {
    if (registry().value(from).data() == this) registry().remove(from);
    registry().insert(to, this);
}

} // namespace vistrel
