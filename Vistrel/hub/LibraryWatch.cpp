#include "Vistrel/hub/LibraryWatch.h"

#include "Vistrel/platform/FolderChangeWatch.h"
#include "Vistrel/platform/FolderChangeWatcher.h"

#include <QSet>

namespace vistrel {

LibraryWatch::LibraryWatch(LibraryModel& library, LibraryModel::FolderSource folder,
                           LibraryModel::FolderSource shots, std::shared_ptr<FolderChangeWatcher> watcher,
                           std::function<void()> changed, QObject* parent)
    : QObject(parent), library_(library), folder_(std::move(folder)), shots_(std::move(shots)),
      watcher_(std::move(watcher)), changed_(std::move(changed)) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] { changed_(); });
    connect(&library_, &LibraryModel::listed, this, &LibraryWatch::follow);
    follow();
}

LibraryWatch::~LibraryWatch() = default;

QStringList LibraryWatch::watchedFolders() const {
    QStringList folders;
    for (const auto& [path, watch] : watches_)
        if (watch) folders.append(path);
    return folders;
}

void LibraryWatch::follow() {
    QSet<QString> wanted{folder_(), shots_()};
    for (const LibraryItemRef& item : library_.items()) wanted.insert(item->package.url);
    for (const BrokenLibraryItem& item : library_.broken()) wanted.insert(item.package.url);
    for (auto it = watches_.begin(); it != watches_.end();)
        it = wanted.contains(it->first) ? std::next(it) : watches_.erase(it);
    for (const QString& path : wanted) watch(path);
}

void LibraryWatch::watch(const QString& path) {
    std::unique_ptr<FolderChangeWatch>& slot = watches_[path];
    // A folder that could not be watched (not made yet) is tried again at the next listing.
    if (slot) return;
    slot = watcher_->watch(path);
    if (slot) connect(slot.get(), &FolderChangeWatch::changed, &settle_, qOverload<>(&QTimer::start));
}

} // namespace vistrel
