#include "Vistrel/studio/sheets/FrameShotRoutes.h"

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/EditorPreview.h"

#include "VistrelCore/project/ProjectStore.h"

#include <QPointer>
#include <QSet>
#include <QTimer>

#include <cmath>
#include <map>

namespace vistrel {

namespace {

// Both kept by canonical package path, so every spelling of a path finds its entry.
QSet<QString>& picks() {
    static QSet<QString> marked;
    return marked;
}

std::map<QString, double>& jumps() {
    static std::map<QString, double> times;
    return times;
}

// How often, and how long apart, a Studio that opened for a frame looks for its built preview.
constexpr int kBuildChecks = 100;
constexpr int kBuildCheckMs = 100;

std::optional<Project> loaded(const ProjectPackage& package) {
    try {
        return package.load();
    } catch (const std::exception&) {
        return std::nullopt; // a damaged or newer project is passed over
    }
}

} // namespace

QString FrameShotRoutes::menuTitle(const Project& project) {
    const double duration = project.timeMap().outputDuration();
    const qint64 seconds = std::isfinite(duration) && duration > 0 ? qint64(duration) : 0;
    const QString name = project.meta.title.isEmpty() ? project.name : project.meta.title;
    return name + QStringLiteral(" · %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

std::vector<FrameShotRoutes::Recording> FrameShotRoutes::recentRecordings(const QString& projectsRoot) {
    std::vector<Recording> recordings;
    for (const ProjectStore::DatedProject& dated : ProjectStore::projectsByDate(projectsRoot)) {
        if (int(recordings.size()) == kMenuRecordings) break;
        recordings.push_back({dated.package, menuTitle(dated.project)});
    }
    return recordings;
}

void FrameShotRoutes::markPick(const QString& packagePath) {
    // A Studio already open for it says so now; a mark would wait for a window that never opens.
    if (EditorModel* open = EditorModel::openModel(packagePath)) return open->session().setMessage(pickHint());
    picks().insert(ProjectStore::canonicalURL(packagePath));
}

bool FrameShotRoutes::takePick(const QString& packagePath) { return picks().remove(ProjectStore::canonicalURL(packagePath)); }

QString FrameShotRoutes::pickHint() {
    return tr("Move to the moment you want, then press S (or Save frame) to keep it as a shot.");
}

QString FrameShotRoutes::noRecordingsNotice() {
    return tr("Record a video first: “From video” saves a frame of a recording as a shot.");
}

std::optional<ProjectPackage> FrameShotRoutes::sourcePackage(const ShotSource& source, const QString& projectsRoot) {
    const auto hasSourceProject = [&source](const ProjectPackage& package) {
        const std::optional<Project> project = loaded(package);
        return project && project->id == source.projectID;
    };
    if (const std::optional<QString> stored = source.projectURL(projectsRoot)) {
        const ProjectPackage package(*stored);
        if (hasSourceProject(package)) return package;
    }
    for (const ProjectPackage& package : ProjectStore::listProjectsOrEmpty(projectsRoot))
        if (hasSourceProject(package)) return package;
    return std::nullopt;
}

QString FrameShotRoutes::missingSourceNotice(const ShotSource& source) {
    const QString name = source.projectName && !source.projectName->isEmpty() ? *source.projectName : tr("a project");
    return tr("The recording this frame came from (“%1”) isn't in your library any more.").arg(name);
}

void FrameShotRoutes::goToFrame(const ProjectPackage& package, double sourceTime) {
    const QString path = ProjectStore::canonicalURL(package.url);
    EditorModel* open = EditorModel::openModel(path);
    if (open && isBuilt(*open)) {
        seekToSource(*open, sourceTime);
        return;
    }
    jumps()[path] = sourceTime; // a later frame replaces an earlier one
}

std::optional<double> FrameShotRoutes::takeJump(const QString& packagePath) {
    const auto found = jumps().find(ProjectStore::canonicalURL(packagePath));
    if (found == jumps().end()) return std::nullopt;
    const double time = found->second;
    jumps().erase(found);
    return time;
}

bool FrameShotRoutes::isBuilt(const EditorModel& model) {
    const std::shared_ptr<EditorPreview>& preview = model.environment().preview;
    return preview && preview->hasComposition();
}

void FrameShotRoutes::seekToSource(EditorModel& model, double sourceTime) {
    model.playback().seek(model.document().timeMap().outputTime(sourceTime));
}

void FrameShotRoutes::jumpWhenBuilt(EditorModel& model, double sourceTime) {
    if (isBuilt(model)) return seekToSource(model, sourceTime);
    auto* poll = new QTimer(&model);
    poll->setInterval(kBuildCheckMs);
    auto checks = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, &model, [poll, checks, sourceTime, owner = QPointer<EditorModel>(&model)] {
        if (!owner) return;
        // A preview that never builds still gets the jump after the last check.
        if (!isBuilt(*owner) && ++*checks < kBuildChecks) return;
        poll->stop();
        poll->deleteLater();
        seekToSource(*owner, sourceTime);
    });
    poll->start();
}

} // namespace vistrel
