#include "Vistrel/hub/HubModel.h"

#include "Vistrel/hub/LibraryTexts.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/support/BackgroundTask.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace vistrel {

namespace {

// Room kept free for the system before any is counted as recording time.
constexpr qint64 kReservedBytes = 524'288'000;
constexpr double kBytesPerHour = 3.6e9;
constexpr double kBytesPerHourAt60 = 6.0e9;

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

HubModel::Storage HubModel::storageLine(qint64 freeBytes, qint64 totalBytes, qint64 frameRate) {
    if (freeBytes < 0 || totalBytes <= 0) return {tr("Storage unknown"), 0};
    const double bytesPerHour = frameRate >= 60 ? kBytesPerHourAt60 : kBytesPerHour;
    const double hours = freeBytes > kReservedBytes ? double(freeBytes - kReservedBytes) / bytesPerHour : 0;
    const QString hoursText = hours < 10 ? QString::asprintf("%.1f h", hours) : QStringLiteral("%1 h").arg(qint64(hours));
    const QString detail = tr("%1 free of %2").arg(LibraryTexts::byteCountText(freeBytes),
                                                   LibraryTexts::byteCountText(totalBytes)) +
                           u'\n' + tr("%1 of recording left").arg(hoursText);
    return {detail, 1.0 - double(freeBytes) / double(totalBytes)};
}

HubModel::HubModel(AppState& state, LibraryModel::FolderSource folder, QObject* parent)
    : QObject(parent), state_(state), library_(folder), actions_(library_, state) {
    actions_.setProjectsFolder(std::move(folder));
    connect(&state_, &AppState::libraryVersionChanged, this, &HubModel::refresh);
    connect(&library_, &LibraryModel::listed, this, &HubModel::dropStaleTagFilter);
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
    refreshStorage();
}

void HubModel::refreshStorage() {
    const QString folder = ProjectStore::projectsRoot();
    runInBackground<Storage>(
        this,
        [folder] {
            // The projects folder may not exist yet: measure the nearest folder above it that does.
            QString existing = folder;
            while (!QFileInfo::exists(existing) && existing != QFileInfo(existing).absolutePath())
                existing = QFileInfo(existing).absolutePath();
            const QStorageInfo volume(existing);
            if (!volume.isValid() || !volume.isReady()) return storageLine(-1, -1, 0);
            return storageLine(volume.bytesAvailable(), volume.bytesTotal(), 0);
        },
        [this](Storage storage) {
            storage_ = storage;
            emit storageChanged();
        });
}

} // namespace vistrel
