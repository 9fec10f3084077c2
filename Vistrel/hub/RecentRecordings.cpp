#include "Vistrel/hub/RecentRecordings.h"

#include "Vistrel/hub/LibraryCache.h"
#include "Vistrel/hub/LibraryTexts.h"
#include "Vistrel/support/BackgroundTask.h"
#include "Vistrel/support/RelativeDateText.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/ShotStore.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace vistrel {

RecentRecordings::RecentRecordings(std::function<QString()> folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)) {}

RecentRecordings::RecentRecordings(QObject* parent) : RecentRecordings(&ProjectStore::projectsRoot, parent) {}

void RecentRecordings::load() {
    const quint64 generation = ++generation_;
    const QString folder = folder_();
    struct Read {
        std::vector<LibraryItemRef> recordings;
        std::vector<ShotListing> shots;
    };
    runInBackground<std::shared_ptr<Read>>(
        this, [folder] { return std::make_shared<Read>(Read{readRecent(folder), readRecentShots(folder)}); },
        [this, generation](std::shared_ptr<Read> read) {
            if (generation != generation_) return; // a newer load was asked for
            recordings_ = std::move(read->recordings);
            shots_ = std::move(read->shots);
            loaded_ = true;
            emit changed();
        });
}

void RecentRecordings::setSearch(const QString& search) {
    search_ = search;
    emit changed();
}

QString RecentRecordings::query() const {
    const auto blank = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    QString query = search_;
    while (!query.isEmpty() && blank(query.front())) query.remove(0, 1);
    while (!query.isEmpty() && blank(query.back())) query.chop(1);
    return query;
}

std::vector<LibraryItemRef> RecentRecordings::filtered() const {
    const QString query = this->query();
    const auto contains = [&query](const QString& text) { return text.contains(query, Qt::CaseInsensitive); };
    std::vector<LibraryItemRef> shown;
    for (const LibraryItemRef& item : recordings_) {
        if (int(shown.size()) == kShownLimit) break;
        if (query.isEmpty() || contains(item->displayTitle()) || contains(item->project.name) ||
            std::any_of(item->project.tags.cbegin(), item->project.tags.cend(), contains))
            shown.push_back(item);
    }
    return shown;
}

std::vector<ShotListing> RecentRecordings::filteredShots() const {
    const QString query = this->query();
    const auto contains = [&query](const QString& text) { return text.contains(query, Qt::CaseInsensitive); };
    std::vector<ShotListing> shown;
    for (const ShotListing& listing : shots_) {
        if (int(shown.size()) == kShownLimit) break;
        if (query.isEmpty() || contains(listing.shot->title) ||
            std::any_of(listing.shot->tags.cbegin(), listing.shot->tags.cend(), contains))
            shown.push_back(listing);
    }
    return shown;
}

std::vector<ShotListing> RecentRecordings::readRecentShots(const QString& folder) {
    std::vector<ShotListing> listed = ShotStore::listings(QDir(folder).filePath(QStringLiteral("Shots")));
    if (listed.size() > size_t(kReadLimit)) listed.erase(listed.begin() + kReadLimit, listed.end());
    // Damaged shots are left out of this short list; the Hub's Shots page shows them.
    listed.erase(std::remove_if(listed.begin(), listed.end(), [](const ShotListing& listing) { return !listing.shot; }),
                 listed.end());
    return listed;
}

std::vector<LibraryItemRef> RecentRecordings::readRecent(const QString& folder) {
    std::vector<LibraryItemRef> recordings;
    std::vector<ProjectPackage> packages = ProjectStore::listProjectsOrEmpty(folder);
    if (packages.size() > size_t(kReadLimit)) packages.erase(packages.begin() + kReadLimit, packages.end());
    for (const ProjectPackage& package : packages) {
        try {
            recordings.push_back(
                std::make_shared<const LibraryItem>(
                LibraryItem{package, LibraryCache::shared().project(package), package.modifiedDate()}));
        } catch (const std::exception&) {
            // Unreadable projects are left out of this short list; the Hub shows them.
        }
    }
    // Last changed first, by the change date each row names, so the order and the ages agree.
    std::stable_sort(recordings.begin(), recordings.end(), [](const LibraryItemRef& a, const LibraryItemRef& b) {
        // Stored dates have whole seconds: within one, the later take first.
        if (a->project.modifiedAt != b->project.modifiedAt) return a->project.modifiedAt > b->project.modifiedAt;
        return a->project.createdAt > b->project.createdAt;
    });
    return recordings;
}

QString RecentRecordings::dragPath(const QString& packagePath) {
    const QFileInfoList exports = QDir(packagePath + QStringLiteral("/exports"))
                                      .entryInfoList({QStringLiteral("*")}, QDir::Files, QDir::Name);
    QString newest;
    QDateTime newestDate;
    for (const QFileInfo& file : exports) {
        const QString suffix = file.suffix().toLower();
        if (suffix != u"gif" && suffix != u"mp4" && suffix != u"mov") continue;
        const QDateTime date = file.lastModified();
        if (newest.isEmpty() || (date.isValid() && (!newestDate.isValid() || date > newestDate))) {
            newest = file.absoluteFilePath();
            newestDate = date;
        }
    }
    return newest.isEmpty() ? packagePath : newest;
}

QString RecentRecordings::shotDetail(const Shot& shot, const QDateTime& now) {
    return RelativeDateText::of(shot.created.toLocalTime(), now.toLocalTime()) + QStringLiteral(" · ") +
           QStringLiteral("%1×%2").arg(shot.capture.pixelWidth).arg(shot.capture.pixelHeight);
}

QString RecentRecordings::detail(const Project& project, const QDateTime& now) {
    return RelativeDateText::of(project.modifiedAt.toLocalTime(), now.toLocalTime()) + QStringLiteral(" · ") +
           LibraryTexts::outputDurationText(project);
}

} // namespace vistrel
