#include "Vistrel/hub/HubModel.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/hub/LibraryTexts.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/support/BackgroundTask.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QLocale>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QStorageInfo>

#include <algorithm>

namespace vistrel {

namespace {

// Room kept free for the system before any is counted as recording time.
constexpr qint64 kReservedBytes = 524'288'000;
constexpr double kBytesPerHour = 3.6e9;
constexpr double kBytesPerHourAt60 = 6.0e9;
bool isClip(const Project& project) {
    return project.look().aspect == AspectRatio::r9x16 || project.tags.contains(QStringLiteral("Social clip"));
}

} // namespace

QString HubModel::title(Page page) {
    switch (page) {
    case Page::hub: return tr("Hub");
    case Page::projects: return tr("Projects");
    case Page::shots: return tr("Shots");
    case Page::presets: return tr("Presets");
    case Page::scripts: return tr("Scripts");
    case Page::shared: return tr("Shared links");
    case Page::team: return tr("Team");
    case Page::trash: return tr("Trash");
    }
    return {};
}

QString HubModel::name(Page page) {
    static const char* const names[] = {"hub", "projects", "shots", "presets", "scripts", "shared", "team", "trash"};
    return QString::fromLatin1(names[int(page)]);
}

QString HubModel::title(RecentFilter filter) {
    switch (filter) {
    case RecentFilter::all: return tr("All");
    case RecentFilter::videos: return tr("Videos");
    case RecentFilter::guides: return tr("Guides");
    case RecentFilter::clips: return tr("Clips");
    case RecentFilter::shots: return tr("Shots");
    case RecentFilter::shared: return tr("Shared");
    }
    return {};
}

QString HubModel::greeting(const QTime& time, const QString& fullName, ScreenAccess screen) {
    const int hour = time.hour();
    const QString word = hour >= 5 && hour <= 11    ? tr("Good morning")
                         : hour >= 12 && hour <= 17 ? tr("Good afternoon")
                                                    : tr("Good evening");
    const QStringList names = fullName.split(u' ', Qt::SkipEmptyParts);
    //: Greeting, then the user's first name
    const QString opening = names.isEmpty() ? word : tr("%1, %2").arg(word, names.front());
    return opening + QStringLiteral(" · ") +
           (screen == ScreenAccess::granted ? tr("systems ready") : tr("screen recording needs permission"));
}

HubModel::Storage HubModel::storageLine(qint64 freeBytes, qint64 totalBytes, qint64 frameRate) {
    if (freeBytes < 0 || totalBytes <= 0) return {tr("Storage unknown"), 0};
    const double bytesPerHour = frameRate >= 60 ? kBytesPerHourAt60 : kBytesPerHour;
    const double hours = freeBytes > kReservedBytes ? double(freeBytes - kReservedBytes) / bytesPerHour : 0;
    //: Hours of recording, as "3.5 h"
    const QString hoursText = tr("%1 h").arg(hours < 10 ? QLocale().toString(hours, 'f', 1) : QLocale().toString(qint64(hours)));
    const QString detail = tr("%1 free of %2").arg(LibraryTexts::byteCountText(freeBytes),
                                                   LibraryTexts::byteCountText(totalBytes)) +
                           u'\n' + tr("%1 of recording left").arg(hoursText);
    return {detail, 1.0 - double(freeBytes) / double(totalBytes)};
}

HubModel::HubModel(AppState& state, LibraryModel::FolderSource folder, QObject* parent)
    : QObject(parent), state_(state), folder_(std::move(folder)), library_(folder_), actions_(library_, state),
      shots_(library_.search()), shotActions_(shots_, state, {}),
      // Under interface tests the real support folder is left alone.
      shotSuggestions_(shots_, state.isUITesting()
                                   ? QDir(ProjectStore::projectsRoot()).filePath(QStringLiteral("shot-privacy-uitest.json"))
                                   : ShotSuggestions::defaultCacheFile(),
                       folder_) {
    actions_.setProjectsFolder(folder_);
    connect(&state_, &AppState::libraryVersionChanged, this, &HubModel::refresh);
    Organizer& organizer = library_.search().organizer();
    organizer.setExports(&state_.exports());
    organizer.setTakeActivity(state_.recorder());
    connect(&organizer, &Organizer::smartNamed, this, [this](const OrganizeJob& job) {
        if (job.kind == OrganizeJob::Kind::recording)
            state_.libraryChanged();
        else
            shots_.reload();
    });
    connect(&library_, &LibraryModel::listed, this, &HubModel::dropStaleTagFilter);
    reloadTypes();
}

HubModel::HubModel(AppState& state, QObject* parent) : HubModel(state, &ProjectStore::projectsRoot, parent) {}

void HubModel::setPage(Page page) {
    if (page_ == page) return;
    page_ = page;
    emit pageChanged();
}

void HubModel::setSearch(const QString& search) {
    if (search_ == search) return;
    search_ = search;
    emit searchChanged();
}

void HubModel::setTyping(bool typing) {
    if (typing_ == typing) return;
    typing_ = typing;
    emit typingChanged();
}

void HubModel::setTagFilter(const std::optional<QString>& tag) {
    if (tagFilter_ == tag) return;
    tagFilter_ = tag;
    emit tagFilterChanged();
}

// A tag no project carries any more would leave the page filtered to nothing with no control to
// clear it, so the filter goes with the tag.
void HubModel::dropStaleTagFilter() {
    if (tagFilter_ && !library_.allTags().contains(*tagFilter_)) setTagFilter(std::nullopt);
}

void HubModel::refresh() {
    library_.reload();
    shots_.reload();
    scripts_.reload();
    refreshStorage();
}

void HubModel::followDisk(std::shared_ptr<FolderChangeWatcher> watcher) {
    diskWatch_ = std::make_unique<LibraryWatch>(
        library_, folder_, [this] { return shots_.folder(); }, std::move(watcher),
        [this] { state_.libraryChanged(); });
}

void HubModel::refreshStorage() {
    const QString folder = ProjectStore::projectsRoot();
    // The hours left are those of the next take, at the frame rate it will record at.
    const qint64 frameRate = capture_ ? capture_->recorder().options.frameRate : CaptureOptions().frameRate;
    runInBackground<Storage>(
        this,
        [folder, frameRate] {
            // The projects folder may not exist yet: measure the nearest folder above it that does.
            QString existing = folder;
            while (!QFileInfo::exists(existing) && existing != QFileInfo(existing).absolutePath())
                existing = QFileInfo(existing).absolutePath();
            const QStorageInfo volume(existing);
            if (!volume.isValid() || !volume.isReady()) return storageLine(-1, -1, frameRate);
            return storageLine(volume.bytesAvailable(), volume.bytesTotal(), frameRate);
        },
        [this](Storage storage) {
            storage_ = storage;
            emit storageChanged();
        });
}

} // namespace vistrel

namespace vistrel {

void HubModel::reloadTypes() {
    types_ = typeStore_.allTypes();
    emit typesChanged();
}

std::optional<ProjectType> HubModel::type(const QString& id) const {
    const auto found = std::find_if(types_.begin(), types_.end(), [&](const ProjectType& type) { return type.id == id; });
    return found == types_.end() ? std::nullopt : std::optional(*found);
}

bool HubModel::saveType(const ProjectType& type) {
    try {
        typeStore_.save(type);
    } catch (const std::exception& error) {
        state_.setNotice(describe(error));
        return false;
    }
    reloadTypes();
    return true;
}

std::optional<ProjectType> HubModel::duplicateType(const ProjectType& type) {
    try {
        const ProjectType copy = CatalogNames::duplicated(type);
        typeStore_.save(copy);
        reloadTypes();
        return copy;
    } catch (const std::exception& error) {
        state_.setNotice(describe(error));
        return std::nullopt;
    }
}

void HubModel::deleteType(const ProjectType& type) {
    try {
        typeStore_.remove(type.id);
    } catch (const std::exception& error) {
        state_.setNotice(describe(error));
        return;
    }
    reloadTypes();
}

ProjectType HubModel::newType() {
    ProjectType type;
    type.name = tr("New project type");
    type.summary.clear();
    type.symbol = QStringLiteral("video");
    type.colors = {QStringLiteral("#6C3BFF"), QStringLiteral("#FF5C7A")};
    type.builtIn = false;
    type.presetID = PresetStore().defaultPresetID();
    type.capture = ProjectType::Capture::current;
    type.outputs = {ProjectType::Output::landscape};
    type.captions = true;
    type.guide = false;
    type.privacyScan = false;
    return type;
}

void HubModel::setEditingType(const std::optional<ProjectType>& type) {
    if (editingType_ == type) return;
    editingType_ = type;
    emit editingTypeChanged();
}

void HubModel::setNotesScripts(NotesScripts* scripts) {
    if (notesScripts_) disconnect(notesScripts_, nullptr, this, nullptr);
    notesScripts_ = scripts;
    if (scripts) connect(scripts, &NotesScripts::changed, this, &HubModel::notesScriptsChanged);
    emit notesScriptsChanged();
}

QString HubModel::detailLine(const Project& project) const {
    for (const ProjectType& type : types_)
        if (!type.builtIn && project.tags.contains(type.name)) return type.name;
    for (const ProjectType& type : types_)
        if (project.tags.contains(type.name)) return CatalogNames::localizedName(type);
    return LibraryTexts::detailLine(project);
}

void HubModel::setRecentFilter(RecentFilter filter) {
    if (recentFilter_ == filter) return;
    recentFilter_ = filter;
    emit recentFilterChanged();
}

std::vector<LibraryItemRef> HubModel::recentItems(RecentFilter filter) const {
    const auto passes = [filter](const Project& project) {
        switch (filter) {
        case RecentFilter::all: return true;
        case RecentFilter::videos: return !isClip(project);
        case RecentFilter::guides: return LibraryTexts::guideSteps(project) > 0;
        case RecentFilter::clips: return isClip(project);
        // Shots come from the shot library, and no project has a hosted share on this system.
        case RecentFilter::shots:
        case RecentFilter::shared: return false;
        }
        return false;
    };
    std::vector<LibraryItemRef> recent;
    for (const LibraryItemRef& item : library_.items()) {
        if (int(recent.size()) == kRecentItems) break;
        if (passes(item->project)) recent.push_back(item);
    }
    return recent;
}

void HubModel::attachRecorder(HubCapture::Services capture, HubAsk::Services ask) {
    CaptureDevices& devices = capture.devices;
    capture_ = std::make_unique<HubCapture>(std::move(capture));
    if (!ask.types) ask.types = [this] { return types_; };
    ask_ = std::make_unique<HubAsk>(*capture_, devices, std::move(ask));
    emit recorderAttached();
    refreshStorage();
}

} // namespace vistrel
