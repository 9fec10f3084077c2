#include "Vistrel/library/ProjectThumbnails.h"

#include "Render/export/FrameImages.h"
#include "Render/shotimaging/ShotImaging.h"
#include "Vistrel/support/BackgroundTask.h"
#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QBuffer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace vistrel {

namespace {

// Larger files than a thumbnail can sensibly be are refused rather than decoded.
constexpr int kDecodeLimitMegabytes = 64;
// A picture file beyond this is no thumbnail; it is never read.
constexpr qint64 kMaxFileBytes = qint64(kDecodeLimitMegabytes) << 20;

void writeJPEG(const QImage& image, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 80)) return;
    try {
        FileOperations::writeFileAtomically(path, bytes);
    } catch (const FileSystemError&) {
        // A thumbnail that cannot be written is made again next time; the frame is still shown.
    }
}

} // namespace

ProjectThumbnails& ProjectThumbnails::shared() {
    static ProjectThumbnails thumbnails;
    return thumbnails;
}

ProjectThumbnails::ProjectThumbnails() : cache_(kCacheItems), shotCache_(kShotCacheBytes) {}

int ProjectThumbnails::shownPixelSize() {
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return int(std::ceil(kShownPixelSize * std::max<qreal>(1, ratio)));
}

QString ProjectThumbnails::shotKey(const ShotPackage& package, const Shot& shot) {
    return QDir::cleanPath(QDir(package.url).absolutePath()) + u'#' + ShotImaging::renderKey(shot);
}

std::optional<QImage> ProjectThumbnails::cachedShot(const QString& key) const {
    std::lock_guard guard(lock_);
    if (const QImage* image = shotCache_.object(key)) return *image;
    return std::nullopt;
}

void ProjectThumbnails::requestShot(const ShotPackage& package, const Shot& shot, QObject* context,
                                    std::function<void(const QImage&)> done) {
    const QString key = shotKey(package, shot);
    runInBackground<std::optional<QImage>>(
        context,
        [this, package, shot, key]() -> std::optional<QImage> {
            ShotImaging::cachedRender(package, shot, ShotImaging::kThumbnailSide);
            std::optional<QImage> image = downsampledImage(package.thumbnailURL(), kMaxPixelSize);
            if (!image || image->isNull()) return std::nullopt;
            // Every picture costs at least its share of the count limit, so no more than
            // kShotCacheItems fit whatever their size.
            const qsizetype cost = qMax<qsizetype>(image->sizeInBytes(), kShotCacheBytes / kShotCacheItems);
            std::lock_guard guard(lock_);
            shotCache_.insert(key, new QImage(*image), cost);
            return image;
        },
        [done = std::move(done)](std::optional<QImage> image) {
            if (image) done(*image);
        });
}

std::optional<QImage> ProjectThumbnails::cached(const QString& packagePath, const QDateTime& modified) const {
    std::lock_guard guard(lock_);
    const Entry* entry = cache_.object(packagePath);
    if (entry && entry->modified == modified) return entry->image;
    return std::nullopt;
}

void ProjectThumbnails::store(const QString& packagePath, const QImage& image, const QDateTime& modified) {
    std::lock_guard guard(lock_);
    cache_.insert(packagePath, new Entry{image, modified});
}

std::optional<QImage> ProjectThumbnails::thumbnail(const Project& project, const ProjectPackage& package,
                                                   int shownPixelSize) {
    if (std::optional<QImage> image = cached(package.url, project.modifiedAt)) return image;
    const QString file = package.fileURL(fileName);
    if (std::optional<QImage> image = loadThumbnailFile(file, project.modifiedAt, shownPixelSize)) {
        store(package.url, *image, project.modifiedAt);
        return image;
    }
    QImage frame;
    try {
        frame = Exporter::frameImage(project, package, kRenderShortSide, frameTime(project.timeMap().outputDuration()));
    } catch (const std::exception&) {
        return std::nullopt; // the card keeps its backdrop; the next request tries again
    }
    if (frame.isNull()) return std::nullopt;
    writeJPEG(frame, file);
    // The file keeps the whole frame for what reads it later; memory keeps what a card draws.
    if (std::max(frame.width(), frame.height()) > shownPixelSize)
        frame = frame.scaled(shownPixelSize, shownPixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    store(package.url, frame, project.modifiedAt);
    return frame;
}

void ProjectThumbnails::request(const LibraryItemRef& item, QObject* context,
                                std::function<void(const QImage&)> done) {
    whenFinished<std::optional<QImage>>(context, pictureFor(item, shownPixelSize()),
                                        [done = std::move(done)](std::optional<QImage> image) {
                                            if (image) done(*image);
                                        });
}

QFuture<std::optional<QImage>> ProjectThumbnails::pictureFor(const LibraryItemRef& item, int shownPixelSize) {
    const QString key = item->package.url;
    const QDateTime modified = item->project.modifiedAt;
    const auto isFor = [modified, shownPixelSize](const Pending& pending) {
        return pending.modified == modified && pending.shownPixelSize == shownPixelSize;
    };
    // Held until the render is listed: the render takes the lock to strike itself off.
    std::lock_guard guard(lock_);
    const auto pending = pending_.constFind(key);
    if (pending != pending_.cend() && isFor(*pending)) return pending->picture;
    auto render = [this, item, key, isFor, shownPixelSize] {
        std::optional<QImage> image = thumbnail(item->project, item->package, shownPixelSize);
        std::lock_guard guard(lock_);
        if (const auto mine = pending_.constFind(key); mine != pending_.cend() && isFor(*mine)) pending_.erase(mine);
        return image;
    };
    QFuture<std::optional<QImage>> picture;
    if (pending == pending_.cend()) {
        picture = startInBackground<std::optional<QImage>>(render);
    } else {
        // A save that lands while the last one's picture is still being made (a take is saved at
        // its end and again once its voice is levelled) waits for that picture, which its file
        // then usually stands for, rather than drawing the same frame beside it.
        QFuture<std::optional<QImage>> last = pending->picture;
        picture = last.then(QtFuture::Launch::Async, [render](std::optional<QImage>) { return render(); });
    }
    pending_.insert(key, Pending{modified, shownPixelSize, picture});
    return picture;
}

std::optional<QImage> ProjectThumbnails::loadThumbnailFile(const QString& path, const QDateTime& notOlderThan,
                                                           int maxPixelSize) {
    const QDateTime written = QFileInfo(path).lastModified();
    if (!written.isValid() || written < notOlderThan.addSecs(-1)) return std::nullopt;
    return downsampledImage(path, maxPixelSize);
}

std::optional<QImage> ProjectThumbnails::downsampledImage(const QString& path, int maxPixelSize) {
    std::unique_ptr<QFile> file;
    try {
        file = FileOperations::openRegularFile(path, kMaxFileBytes);
    } catch (const FileSystemError&) {
        return std::nullopt;
    }
    QImageReader reader(file.get());
    reader.setAutoTransform(true);
    reader.setAllocationLimit(kDecodeLimitMegabytes);
    QSize size = reader.size();
    if (size.isValid() && std::max(size.width(), size.height()) > maxPixelSize) {
        size.scale(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio);
        reader.setScaledSize(size);
    }
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image;
}

double ProjectThumbnails::frameTime(double outputSeconds) {
    if (!std::isfinite(outputSeconds) || outputSeconds <= 0) return 0;
    return std::min(outputSeconds / 3, 2.0);
}

} // namespace vistrel
