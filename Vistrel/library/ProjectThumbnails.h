#pragma once

#include "Vistrel/library/LibraryItem.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotPackage.h"

#include <QCache>
#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

class QObject;

namespace vistrel {

// One picture per project for the Hub's cards and the tray's rows: the package's
// "thumbnail.jpg" while it is no more than a second older than the project's last save, else a
// frame rendered from the project, then written back as "thumbnail.jpg". The picture handed out
// and kept in memory is only as large as a card draws it (kShownPixelSize on its longer side at
// the screens' pixel ratio), and only the last kCacheItems are kept, keyed by package and valid
// for one `modifiedAt`: every take adds a project, and a picture for each one ever shown would
// keep growing what the app holds. Shots have a
// picture too, the "thumb.jpg" their render cache keeps, held in a memory cache of their own
// (at most 240 pictures and 96 MiB) keyed by package and render key, so an edited shot never
// shows an old picture and nothing needs to be removed. Thread-safe.
class ProjectThumbnails {
public:
    static inline const QString fileName = QStringLiteral("thumbnail.jpg");
    static constexpr int kMaxPixelSize = 640;
    static constexpr int kRenderShortSide = 360;
    // A card four to a row on a wide Hub is about this wide; smaller cards scale it down.
    static constexpr int kShownPixelSize = 400;
    // The home page's recent cards and a screen of the projects page.
    static constexpr int kCacheItems = 24;

    static constexpr int kShotCacheItems = 240;
    static constexpr qint64 kShotCacheBytes = 96LL * 1024 * 1024;

    static ProjectThumbnails& shared();

    // The picture kept for the package when it was made for exactly this save.
    std::optional<QImage> cached(const QString& packagePath, const QDateTime& modified) const;
    // The picture for the project, read or rendered, at most `shownPixelSize` on its longer side;
    // none when neither works. Blocks: call it off the user-interface thread.
    std::optional<QImage> thumbnail(const Project& project, const ProjectPackage& package, int shownPixelSize);
    // kShownPixelSize in the pixels of the densest screen. User-interface thread.
    static int shownPixelSize();
    // thumbnail() on the thread pool; `done` runs on `context`'s thread with a picture, and not
    // at all when none could be made or `context` went first. Requests for one project and save
    // share one render: a new take's card on the home page, the projects page and the tray all
    // ask for it at once.
    void request(const LibraryItemRef& item, QObject* context, std::function<void(const QImage&)> done);

    // The key of a shot's picture: the package folder's clean path, "#" and the render key.
    static QString shotKey(const ShotPackage& package, const Shot& shot);
    // The shot's picture when it is in memory.
    std::optional<QImage> cachedShot(const QString& key) const;
    // Brings the shot's render cache up to date on the thread pool and reads its "thumb.jpg";
    // `done` runs on `context`'s thread with the picture, and not at all when there is none
    // (nothing is kept then, so the next request tries again) or `context` went first.
    void requestShot(const ShotPackage& package, const Shot& shot, QObject* context,
                     std::function<void(const QImage&)> done);

    // The file's picture scaled to at most `maxPixelSize` on its longer side, when the file is no
    // more than a second older than `notOlderThan`.
    static std::optional<QImage> loadThumbnailFile(const QString& path, const QDateTime& notOlderThan,
                                                   int maxPixelSize);
    // An image file decoded at most `maxPixelSize` on its longer side (orientation applied).
    static std::optional<QImage> downsampledImage(const QString& path, int maxPixelSize);
    // The time the thumbnail frame is taken at: a third of the edit, at most 2 s.
    static double frameTime(double outputSeconds);

private:
    ProjectThumbnails();
    void store(const QString& packagePath, const QImage& image, const QDateTime& modified);
    // The render of the item's picture, shared with the requests already waiting for it.
    QFuture<std::optional<QImage>> pictureFor(const LibraryItemRef& item, int shownPixelSize);

    struct Entry {
        QImage image;
        QDateTime modified;
    };
    // A render on its way, by package path.
    struct Pending {
        QDateTime modified;
        int shownPixelSize = 0;
        QFuture<std::optional<QImage>> picture;
    };
    mutable std::mutex lock_;
    QCache<QString, Entry> cache_;
    QHash<QString, Pending> pending_;
    QCache<QString, QImage> shotCache_;
};

} // namespace vistrel
